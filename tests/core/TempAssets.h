/*
 * Makes a directory for one test's assets and deletes it with everything in it when the object
 * ends.
 */
#pragma once
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace pw::test {

// A throwaway asset root: files written by relative path, removed with the object.
class TempAssets {
  public:
    TempAssets() {
        // Process id and counter together keep names apart between test programs running at once
        // and between objects in one program.
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("pw-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() {
        // The error_code form reports a file error without throwing, which would end the program
        // from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace pw::test
