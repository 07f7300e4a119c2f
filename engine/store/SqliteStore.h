#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pw {

namespace sqlite {

struct CloseDb {
    void operator()(sqlite3* db) const;
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const;
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

}  // namespace sqlite

// The settings store kept in the data folder: an SQLite database with the table
// settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL). Every write is committed when it is
// made, so killing the process loses nothing already written.
class SqliteStore final : public SettingsStore {
  public:
    using LogFn = std::function<void(const std::string&)>;

    // The store's file in a data folder.
    static std::filesystem::path inFolder(const std::filesystem::path& dataDir) {
        return dataDir / "settings.db";
    }

    // Opens or creates the database at path (parent folders created). Other tables, and other
    // columns of the settings table that have defaults, are left as they are. A file that is
    // not a valid store (not SQLite, damaged, a settings table this version cannot read and
    // write) is moved aside to "<path>.corrupt-N" (first free N) and a fresh store is started
    // with every value that could still be read from it; one log line says so, naming both
    // paths, how many values came over and the keys left out for not holding 32-bit integers.
    // Such keys of a valid store get one log line too. Throws std::runtime_error when the path
    // cannot be opened at all.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& path, LogFn log);

    // A stored value that is not a 32-bit integer reads as absent.
    int getInt(std::string_view key, int defaultValue) const override;
    bool hasKey(std::string_view key) const override;
    std::map<std::string, int> all() const override;

  protected:
    void doSet(std::string_view key, int value) override;

  private:
    SqliteStore(sqlite::DbPtr db, std::filesystem::path path);
    // Puts the values in place without notifying the observer, in one transaction.
    void carry(const std::map<std::string, int>& values);
    std::optional<int> read(std::string_view key) const;

    // Declared before the statements, which must be finalized before the connection closes.
    sqlite::DbPtr db_;
    std::filesystem::path path_;
    sqlite::StmtPtr select_;
    sqlite::StmtPtr selectAll_;
    sqlite::StmtPtr upsert_;
};

}  // namespace pw
