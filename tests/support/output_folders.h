// Folders that a job writing a file meets: one on a disk that fills up
// part-way through the write (the process's file-size limit), one that takes
// no new file (read-only), and a healthy one. One table of them serves every
// job that writes a file (print, save, export).
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <csignal>

namespace output {

// Lowers the process's file size limit while it lives, as a full disk would
// stop a write part-way; the write then fails instead of the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        if (!ok_) return;
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    struct rlimit saved_ {};
    void (*handler_)(int) = SIG_DFL;
    bool ok_ = false;
};

// Takes away the root user's right to ignore file permissions from this thread
// while it lives (a no-op for other users), so that permissions take effect.
class WithFilePermissions {
public:
    WithFilePermissions() {
        if (geteuid() != 0) return;
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithFilePermissions() {
        if (active_) syscall(SYS_capset, &header_, saved_);
    }
    WithFilePermissions(const WithFilePermissions&) = delete;
    WithFilePermissions& operator=(const WithFilePermissions&) = delete;
    bool ok() const { return geteuid() != 0 || active_; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

enum class Folder { FullDisk, ReadOnly, Healthy };

struct FolderCase {
    Folder folder;
    const char* name;
};

// Healthy last: the job after a failed one must come out whole.
inline constexpr FolderCase kFolders[] = {
    {Folder::FullDisk, "full disk"},
    {Folder::ReadOnly, "read-only folder"},
    {Folder::Healthy, "healthy folder"},
};

// The file size at which the full disk stops a write: below every file the
// program writes.
inline constexpr rlim_t kFullDiskBytes = 512;

enum class Ran { Yes, NotEnforced };

// Runs `job` while the existing folder `path` behaves as `folder`, and makes
// it writable again afterwards. NotEnforced (the job not run) when a
// read-only folder takes new files anyway here (root without the capability
// to drop): the caller skips that case.
template <typename Job>
Ran runIn(Folder folder, const QString& path, Job job) {
    switch (folder) {
    case Folder::FullDisk: {
        const FileSizeLimit limit(kFullDiskBytes);
        if (!limit.ok()) return Ran::NotEnforced;
        job();
        return Ran::Yes;
    }
    case Folder::ReadOnly: {
        const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        Ran ran = Ran::Yes;
        {
            const WithFilePermissions permissions;
            QFile probe(QDir(path).filePath(QStringLiteral(".probe")));
            if (!permissions.ok() || probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                ran = Ran::NotEnforced;
            } else {
                job();
            }
        }
        QFile::setPermissions(path, writable);
        return ran;
    }
    case Folder::Healthy:
        job();
        return Ran::Yes;
    }
    return Ran::NotEnforced;
}

}  // namespace output
