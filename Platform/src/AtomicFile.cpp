/*
 * Writes atomically through Pelm::replaceFile, giving a new file mode 0644.
 */
#include "AtomicFile.h"

#include "FileReplacement.h"

namespace Platform {

bool writeFileAtomically(const std::string& path, const std::string& content, Pelm::FileError* why)
{
    return Pelm::replaceFile(path, content, 0644, why);
}

} // namespace Platform
