// SPDX-License-Identifier: MIT
#pragma once

#include "core/FileSystem.h"

namespace hourglen {

// Passes every call on to another file system; a test overrides the calls
// whose answers it wants otherwise.
class ForwardingFileSystem : public FileSystem {
public:
    // Only a reference to the inner file system is kept, so the caller owns it and must keep it
    // alive for as long as this object is used.
    explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}

    Status readFile(const std::string& path, std::string& content) override {
        return inner_.readFile(path, content);
    }
    // Each call goes straight to the same call of the inner object and never through another
    // method of this class. A test that overrides readFile therefore changes nothing for readOpen
    // or readTail, and must override those too.
    Status readOpen(const std::string& path, const OpenFileWork& work) override {
        return inner_.readOpen(path, work);
    }
    Status readTail(const std::string& path, std::size_t count, std::string& tail) override {
        return inner_.readTail(path, count, tail);
    }
    // The bytes are handed on as a view and not copied here, so the caller's buffer must stay
    // valid until the call returns.
    Status writeFile(const std::string& path, std::string_view bytes, WriteMode mode) override {
        return inner_.writeFile(path, bytes, mode);
    }
    Status stampFile(const std::string& path, FileStamp& stamp) override {
        return inner_.stampFile(path, stamp);
    }
    // The condition is passed on without being asked here; when it is asked is up to the inner
    // file system.
    Status replaceFile(const std::string& from, const std::string& to,
                       const Condition& stillWanted) override {
        return inner_.replaceFile(from, to, stillWanted);
    }
    Status moveFileNoReplace(const std::string& from, const std::string& to) override {
        return inner_.moveFileNoReplace(from, to);
    }
    Status removeFile(const std::string& path) override { return inner_.removeFile(path); }
    Status createDirectory(const std::string& path) override {
        return inner_.createDirectory(path);
    }
    bool directoryExists(const std::string& path) override { return inner_.directoryExists(path); }
    bool isOrdinaryFile(const std::string& path) override { return inner_.isOrdinaryFile(path); }
    std::vector<std::string> listOrdinaryFiles(const std::string& dir) override {
        return inner_.listOrdinaryFiles(dir);
    }
    char separator() const override { return inner_.separator(); }

private:
    FileSystem& inner_;
};

} // namespace hourglen
