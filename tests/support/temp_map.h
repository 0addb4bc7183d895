// A fresh folder under the system's temporary folder, removed again afterwards.

#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace qz::test {

class TempMap {
  public:
    TempMap() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("qz-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempMap() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempMap(const TempMap&) = delete;
    TempMap& operator=(const TempMap&) = delete;

    // The folder with a trailing "/", as the program's folder globals hold it.
    std::string map() const { return path_.string() + "/"; }
    std::string pad(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline std::string lees_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void schrijf_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace qz::test
