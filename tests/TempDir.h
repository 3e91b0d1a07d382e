#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tesselo::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        std::string templ = (std::filesystem::temp_directory_path() / "tesselo-XXXXXX").string();
        Path = ::mkdtemp(templ.data());
        ::chmod(Path.c_str(), 0755); // an ordinary user may look in (AsOrdinaryUser)
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(Path, ec);
    }
    std::string File(const std::string& name) const { return (Path / name).string(); }

    std::filesystem::path Path;
};

// Runs check as an ordinary user: in a child process that gives up the superuser's rights when
// it has them (file permissions do not bind the superuser), so that permission failures are
// real. True when check returned true.
inline bool AsOrdinaryUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A character device node at path, made as the superuser (c 1 3 takes every byte as the null
// device does, c 1 7 refuses each as the full device does). False where nodes cannot be made
// (not the superuser, or a container without the right): the caller skips with a word.
inline bool MakeDevice(const std::string& path, unsigned major, unsigned minor) {
    return ::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(major, minor)) == 0;
}

// A small memory disk (tmpfs) of bytes mounted on a fresh folder, unmounted when the object
// goes; Mounted() is false where the system does not allow it, and the caller skips with a word.
class SmallDisk {
  public:
    explicit SmallDisk(std::size_t bytes) {
        if (::geteuid() != 0) return;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        mounted_ = ::mount("tesselo-test", Dir.Path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(Dir.Path.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted_; }
    // Fills the disk up to its last bytes, so that any further write fails.
    void Fill() const {
        std::ofstream filler(Dir.File("filler"), std::ios::binary);
        const std::string block(512, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())))
            filler.flush();
    }
    TempDir Dir;

  private:
    bool mounted_ = false;
};

// The names in a folder, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file's bytes as a string; empty when it cannot be read.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes text as a file named name in dir; its path.
inline std::string WriteText(const TempDir& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir.File(name), std::ios::binary) << text;
    return dir.File(name);
}

} // namespace tesselo::testing
