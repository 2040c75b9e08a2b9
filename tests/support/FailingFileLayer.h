#pragma once
// An in-memory FileLayer for tests whose operations fail on demand. Names match without
// regard to letter case, as in the real directory. A failing write leaves the stored file
// as it was, just as the atomic rewrite of the real layer does.
//
//   FailingFileLayer files;
//   files.Files["GARMENT.DAT"] = "...";
//   files.FailReadsOf("PURSES.DWG");                   // reads give DeviceIoError
//   files.FailWritesOf("PURSES.DWG", PermissionDenied);
//   files.FailEveryWrite();                             // a full disk: DiskFull
//   files.FailLocks();                                  // another game holds the folder
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileLayer.h"

namespace garmentia {

class FailingFileLayer final : public FileLayer {
  public:
    // The stored files, by the name they were written or placed under.
    std::map<std::string, std::string> Files;
    int WriteAttempts = 0;    // every WriteWholeAtomically call, failed ones included
    int UnlockedAccesses = 0; // reads, writes and removes made without the folder's lock

    void FailReadsOf(std::string_view name, int error = DeviceIoError) {
        readFailures_[Key(name)] = error;
    }
    void FailWritesOf(std::string_view name, int error = PermissionDenied) {
        writeFailures_[Key(name)] = error;
    }
    void FailRemovesOf(std::string_view name, int error = PermissionDenied) {
        removeFailures_[Key(name)] = error;
    }
    void FailEveryWrite(int error = DiskFull) { everyWriteError_ = error; }
    void FailLocks(int error = PathFileAccessError) { lockError_ = error; }
    // Forgets every failure asked for; the files stay.
    void Heal() {
        readFailures_.clear();
        writeFailures_.clear();
        removeFailures_.clear();
        everyWriteError_ = NoError;
        lockError_ = NoError;
    }
    // How often a file was read (failed reads included).
    int ReadsOf(std::string_view name) const {
        auto found = reads_.find(Key(name));
        return found == reads_.end() ? 0 : found->second;
    }
    bool Locked() const { return locked_; }
    bool Has(std::string_view name) const { return Find(name) != Files.end(); }
    // The contents of a stored file, if there is one.
    std::optional<std::string> Contents(std::string_view name) const {
        auto found = Find(name);
        if (found == Files.end()) return std::nullopt;
        return found->second;
    }

    int ReadWhole(std::string_view name, std::string& contents) override {
        ++reads_[Key(name)];
        UnlockedAccesses += locked_ ? 0 : 1;
        if (int error = FailureFor(readFailures_, name)) return error;
        auto found = Find(name);
        if (found == Files.end()) return FileNotFound;
        contents = found->second;
        return NoError;
    }
    int WriteWholeAtomically(std::string_view name, std::string_view contents) override {
        ++WriteAttempts;
        UnlockedAccesses += locked_ ? 0 : 1;
        if (everyWriteError_ != NoError) return everyWriteError_;
        if (int error = FailureFor(writeFailures_, name)) return error;
        auto found = Find(name);
        if (found == Files.end()) {
            Files[std::string(name)] = std::string(contents);
        } else {
            found->second = std::string(contents);
        }
        return NoError;
    }
    // Files placed straight into Files have no times: their contents stand in for them.
    std::optional<FileStamp> StampOf(std::string_view name) override {
        auto found = Find(name);
        if (found == Files.end()) return std::nullopt;
        return FileStamp{found->second.size(), 0, std::hash<std::string>{}(found->second)};
    }
    int LockFolder() override {
        if (lockError_ == NoError) locked_ = true;
        return lockError_;
    }
    void UnlockFolder() override { locked_ = false; }
    int Remove(std::string_view name) override {
        UnlockedAccesses += locked_ ? 0 : 1;
        if (int error = FailureFor(removeFailures_, name)) return error;
        auto found = Find(name);
        if (found == Files.end()) return FileNotFound;
        Files.erase(found);
        return NoError;
    }

  private:
    static std::string Key(std::string_view name) { return FoldedFileName(name); }
    int FailureFor(const std::map<std::string, int>& failures, std::string_view name) const {
        auto found = failures.find(Key(name));
        return found == failures.end() ? NoError : found->second;
    }
    std::map<std::string, std::string>::const_iterator Find(std::string_view name) const {
        auto exact = Files.find(std::string(name));
        if (exact != Files.end()) return exact;
        for (auto it = Files.begin(); it != Files.end(); ++it) {
            if (SameFileName(it->first, name)) return it;
        }
        return Files.end();
    }
    std::map<std::string, std::string>::iterator Find(std::string_view name) {
        auto found = std::as_const(*this).Find(name);
        return Files.erase(found, found); // the same position, writable
    }

    std::map<std::string, int> readFailures_, writeFailures_, removeFailures_;
    int everyWriteError_ = NoError;
    int lockError_ = NoError;
    bool locked_ = false;
    std::map<std::string, int> reads_;
};

} // namespace garmentia
