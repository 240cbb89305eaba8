/*
 * Makes a uniquely named folder under the system's temporary directory, hands out paths inside it,
 * and deletes the tree when the object goes out of scope.
 */
#pragma once
// A fresh folder for one test's files, removed with everything in it afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class ScratchDir {
public:
    ScratchDir() {
        // Null outside a running test, so construct this in a test body or fixture, not at global
        // scope.
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("orvane-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(std::random_device()());
        for (char& c : name) {
            // A slash would split the name into nested folders, and remove_all would leave the
            // outer one behind.
            if (c == '/') c = '_';  // parameterised test names
        }
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The folder itself, in the platform's own spelling.
    std::string Path() const { return dir_.string(); }
    std::string Path(const std::string& file) const { return (dir_ / file).string(); }

    std::string Write(const std::string& file, const std::string& bytes) const {
        const std::string path = Path(file);
        // The temporary stream closes at the end of this statement, before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    std::filesystem::path dir_;
};
