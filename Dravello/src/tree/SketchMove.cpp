/*
 * Lists the receiver folder's sketch files and moves each one into a new backup folder, working on
 * raw byte names through POSIX calls. moveSketchFiles runs the steps in order: listSketchFiles,
 * then makeFolder only when something was listed, then moveOne for each name. moveOne copies a
 * file and unlinks the original only after the copy succeeded. Progress and the cancel flag pass
 * through a SketchMoveControl, and each of its methods takes its mutex, so the worker and the GUI
 * thread can call them at the same time. A backup folder that ends up empty is removed with rmdir.
 */
#include "SketchMove.h"

#include "FileReplacement.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name as text, and whether that text gives the same bytes back.
QString shownName(const std::string& name, bool* exact = nullptr)
{
    // fromUtf8 replaces invalid sequences, so the name only converts back to the same bytes when
    // it is valid UTF-8.
    const QString shown = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (exact)
        *exact = shown.toUtf8() == QByteArray(name.data(), static_cast<qsizetype>(name.size()));
    return shown;
}

bool isFolder(const std::string& folder, const dirent& entry)
{
    // Some file systems report DT_UNKNOWN, and for a link only its target counts. stat follows
    // links, so a link to a folder is skipped, while a broken link fails stat and is listed as a
    // file.
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return entry.d_type == DT_DIR;
    struct stat status;
    return ::stat((folder + '/' + entry.d_name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The names of the sketch files in folder, sorted; false (errno in *why)
// when the folder cannot be listed.
bool listSketchFiles(const std::string& folder, const QStringList& nameFilters,
                     std::vector<std::string>& names, Pelm::FileError* why)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) {
        why->code = errno;
        return false;
    }
    for (;;) {
        // readdir returns null both at the end of the listing and on an error, and only a reset
        // errno tells the two apart.
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry)
            break;
        // A leading dot also skips "." and "..". The filters are matched on the shown text, so
        // invalid bytes match as replacement characters. isFolder comes last, so stat only runs
        // for names that match.
        if (entry->d_name[0] != '.' && QDir::match(nameFilters, shownName(entry->d_name))
            && !isFolder(folder, *entry))
            names.emplace_back(entry->d_name);
    }
    // Kept before closedir, which may change errno.
    const int listingError = errno;
    ::closedir(listing);
    if (listingError != 0) {
        why->code = listingError;
        return false;
    }
    // Byte order, which the progress and the report's list follow.
    std::sort(names.begin(), names.end());
    return true;
}

std::string parentOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    // "a/b" gives "a", "/b" gives "/", and "b" gives ".".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder and records its name on the disk, so that a copy synced
// into it cannot vanish with it once its original is removed.
bool makeFolder(const std::string& folder, Pelm::FileError* why)
{
    // mkdir fails with EEXIST on an existing folder, so a move never writes into an older backup
    // folder.
    if (::mkdir(folder.c_str(), 0777) != 0) {
        why->code = errno;
        return false;
    }
    // A failing open or fsync is ignored, since the folder exists either way.
    const int parent = ::open(parentOf(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent >= 0) {
        ::fsync(parent);
        ::close(parent);
    }
    return true;
}

// Copies one file into the backup folder and removes the original once
// its copy has its name; false with the reason in *left.
bool moveOne(const std::string& from, const std::string& to, SketchLeftBehind* left)
{
    struct stat existing;
    // lstat also counts a dangling link as taken, so nothing at the target is ever replaced; the
    // stage stays copy with EEXIST.
    if (::lstat(to.c_str(), &existing) == 0) {
        left->error.code = EEXIST;
        return false;
    }
    // On failure the stage stays copy and left->error holds what replaceFileByCopy wrote.
    if (!Pelm::replaceFileByCopy(to, from, &left->error))
        return false;
    // From here on the file is in both folders, which is what the removal stage reports.
    if (::unlink(from.c_str()) != 0) {
        left->stage = SketchLeftBehind::Stage::removal;
        left->error.code = errno;
        return false;
    }
    return true;
}

} // namespace

// Sets total back to -1, which the dialog shows as the listing phase.
void SketchMoveControl::reset()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_progress = Progress();
    m_cancelled = false;
}

void SketchMoveControl::cancel()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_cancelled = true;
}

bool SketchMoveControl::cancelled() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_cancelled;
}

SketchMoveControl::Progress SketchMoveControl::progress() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_progress;
}

void SketchMoveControl::listed(int total)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_progress.total = total;
}

// index is the count of files finished before this one.
void SketchMoveControl::handling(int index, const QString& name)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_progress.done = index;
    m_progress.current = name;
}

void SketchMoveControl::handled(int done)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_progress.done = done;
    m_progress.current.clear();
}

SketchMoveReport moveSketchFiles(const SketchMoveRequest& request, SketchMoveControl& control)
{
    SketchMoveReport report;
    const std::string receiver = request.receiverFolder.toStdString();
    const std::string backup = request.backupFolder.toStdString();
    std::vector<std::string> names;
    // Failing here leaves the control's total at -1 and listed at 0.
    if (!listSketchFiles(receiver, request.nameFilters, names, &report.folderError)) {
        report.outcome = SketchMoveReport::Outcome::folderUnreadable;
        return report;
    }
    report.listed = static_cast<int>(names.size());
    control.listed(report.listed);
    // With nothing to move, no backup folder is made: the outcome is done and backupKept stays
    // false.
    if (names.empty())
        return report;
    if (!makeFolder(backup, &report.folderError)) {
        report.outcome = SketchMoveReport::Outcome::backupNotMade;
        return report;
    }
    int index = 0;
    // Cancel is checked only before each file, so the file in hand always finishes. With 5 listed
    // and a cancel during index 2, index ends at 3 and notTried is 2.
    for (; index < report.listed && !control.cancelled(); ++index) {
        const std::string& name = names[static_cast<std::size_t>(index)];
        SketchLeftBehind left;
        bool nameIsText = false;
        left.name = shownName(name, &nameIsText);
        control.handling(index, left.name);
        // Such a name is never moved, because the program could not show which file it is.
        if (!nameIsText) {
            left.stage = SketchLeftBehind::Stage::name;
            report.left.push_back(left);
        } else if (moveOne(receiver + '/' + name, backup + '/' + name, &left)) {
            ++report.moved;
        } else {
            report.left.push_back(left);
        }
    }
    control.handled(index);
    // Zero unless the loop was cancelled.
    report.notTried = report.listed - index;
    // Only an empty folder is removed.
    report.backupKept = ::rmdir(backup.c_str()) != 0;
    return report;
}
