#ifndef DRAVELLO_BENCH_PROCESSREADS_H
#define DRAVELLO_BENCH_PROCESSREADS_H

// The bytes this process has read through read() and its kin so far, from
// /proc/self/io (rchar): the files a reader reads count whole.

#include <fstream>
#include <stdexcept>
#include <string>

namespace benchsupport {

inline double bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0.0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    throw std::runtime_error("no rchar in /proc/self/io");
}

} // namespace benchsupport

#endif
