/*
 * Gives a test its own temporary folder and small helpers to build paths in it and to read or
 * write whole files as exact bytes.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

// A fresh folder under the system temp folder, removed with everything in it at scope end.
class TestFolder {
  public:
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "petal-test-XXXXXX").string();
        // mkdtemp creates the folder and replaces the X characters in place, so pattern then holds
        // the real name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TestFolder() {
        // Taking an error code keeps the destructor from throwing when removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    static std::string Read(const std::string& file) {
        // Opening at the end makes tellg return the size. A file that cannot be opened reads as an
        // empty string.
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        if (!in) return {};
        std::string bytes(static_cast<size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    static void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string path;
};
