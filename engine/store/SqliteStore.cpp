#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/store/SettingsTable.h"

namespace pw {

namespace sqlite {

void CloseDb::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

}  // namespace sqlite

namespace {

namespace fs = std::filesystem;
using sqlite::DbPtr;
using sqlite::StmtPtr;
using Rows = std::vector<std::string>;

[[noreturn]] void fail(sqlite3* db, const fs::path& path, const std::string& what) {
    throw std::runtime_error("settings store " + path.string() + ": " + what + ": " +
                             sqlite3_errmsg(db));
}

// Resets a cached statement once a call is done with it, so it holds no lock between calls.
class StatementScope {
  public:
    explicit StatementScope(sqlite3_stmt* stmt) : stmt_(stmt) {}
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;
    ~StatementScope() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

  private:
    sqlite3_stmt* stmt_;
};

StmtPtr prepare(sqlite3* db, const fs::path& path, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    StmtPtr stmt(raw);
    if (rc != SQLITE_OK) fail(db, path, "cannot prepare a query");
    return stmt;
}

Rows query(sqlite3* db, const fs::path& path, const char* sql) {
    Rows rows;
    if (queryColumn(db, sql, rows) != SQLITE_DONE) fail(db, path, std::string("cannot run ") + sql);
    return rows;
}

DbPtr connect(const fs::path& path) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) fail(db.get(), path, "cannot open");
    return db;
}

fs::path freeAsidePath(const fs::path& path) {
    for (int n = 1;; ++n) {
        fs::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside))) return aside;
    }
}

// Moves the file out of the way together with its journal files, which must not be replayed
// into the fresh store.
fs::path moveAside(const fs::path& path) {
    fs::path aside = freeAsidePath(path);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path from = path;
        from += suffix;
        if (!fs::exists(fs::symlink_status(from))) continue;
        fs::path to = aside;
        to += suffix;
        std::error_code error;
        fs::rename(from, to, error);
        if (error) {
            throw std::runtime_error("settings store " + path.string() + ": cannot move " +
                                     from.string() + " aside to " + to.string() + ": " +
                                     error.message());
        }
    }
    return aside;
}

// In WAL mode a commit has handed its pages to the operating system when it returns, and they
// survive the process being killed; synchronous=NORMAL skips only the per-commit fsync, which
// guards against power loss or an OS crash (even then the database stays consistent).
void configure(sqlite3* db, const fs::path& path) {
    Rows mode = query(db, path, "PRAGMA journal_mode = WAL");
    if (mode != Rows{"wal"}) {
        throw std::runtime_error("settings store " + path.string() +
                                 ": cannot use a write-ahead log there");
    }
    query(db, path, "PRAGMA synchronous = NORMAL");
    query(db, path,
          "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
}

void bindKey(sqlite3* db, const fs::path& path, sqlite3_stmt* stmt, std::string_view key) {
    const char* text = key.empty() ? "" : key.data();
    if (sqlite3_bind_text64(stmt, 1, text, key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        fail(db, path, "cannot use key \"" + std::string(key) + "\"");
    }
}

std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The notice for a store moved aside: what was wrong, where it went, what came over.
std::string movedAsideNotice(const fs::path& path, const std::string& problem,
                             const fs::path& aside, const SettingsRows& rows) {
    std::string line = "settings store " + path.string() + " is not a valid store (" + problem +
                       "); moved it to " + aside.string() + " and started a fresh one";
    if (rows.values.empty()) {
        line += "; no value could be read from it";
    } else {
        line += " with the " + count(rows.values.size(), "value", "values") +
                " that could still be read" + (rows.complete ? "" : " (the rest is damaged)");
    }
    if (!rows.otherKeys.empty()) {
        line += "; left out " + keyList(rows.otherKeys) + ", not 32-bit integers";
    }
    return line;
}

// The notice for rows of a valid store that the game cannot read: they count as unset, and the
// game's next write of such a key replaces what they hold.
std::string otherRowsNotice(const fs::path& path, const std::vector<std::string>& keys) {
    return "settings store " + path.string() + ": " + keyList(keys) +
           (keys.size() == 1 ? " holds" : " hold") +
           " no 32-bit integer; read as unset, replaced when next written";
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& path, LogFn log) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) {
        throw std::runtime_error("settings store " + path.string() + ": cannot create folder " +
                                 path.parent_path().string() + ": " + error.message());
    }
    DbPtr db = connect(path);
    std::optional<std::string> problem = settingsProblem(db.get(), path.string());
    // Read before the file moves: its journal files go with it.
    SettingsRows rows = readSettingsRows(db.get());
    if (problem) {
        db.reset();
        fs::path aside = moveAside(path);
        db = connect(path);
        configure(db.get(), path);
        auto store = std::unique_ptr<SqliteStore>(new SqliteStore(std::move(db), path));
        store->carry(rows.values);
        if (log) log(movedAsideNotice(path, *problem, aside, rows));
        return store;
    }
    configure(db.get(), path);
    if (log && !rows.otherKeys.empty()) log(otherRowsNotice(path, rows.otherKeys));
    return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(db), path));
}

// One transaction: the fresh store holds all of them or, if the program stops, none.
void SqliteStore::carry(const std::map<std::string, int>& values) {
    if (values.empty()) return;
    query(db_.get(), path_, "BEGIN");
    for (const auto& [key, value] : values) doSet(key, value);
    query(db_.get(), path_, "COMMIT");
}

SqliteStore::SqliteStore(DbPtr db, fs::path path)
    : db_(std::move(db)),
      path_(std::move(path)),
      select_(prepare(db_.get(), path_, "SELECT value FROM settings WHERE key = ?1")),
      selectAll_(prepare(db_.get(), path_, "SELECT key, value FROM settings")),
      upsert_(prepare(db_.get(), path_,
                      "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value")) {}

int SqliteStore::getInt(std::string_view key, int defaultValue) const {
    return read(key).value_or(defaultValue);
}

bool SqliteStore::hasKey(std::string_view key) const {
    return read(key).has_value();
}

std::map<std::string, int> SqliteStore::all() const {
    sqlite3_stmt* stmt = selectAll_.get();
    StatementScope scope(stmt);
    std::map<std::string, int> values;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (auto value = intColumn(stmt, 1)) values.emplace(textColumn(stmt, 0), *value);
    }
    if (rc != SQLITE_DONE) fail(db_.get(), path_, "cannot read the settings");
    return values;
}

void SqliteStore::doSet(std::string_view key, int value) {
    sqlite3_stmt* stmt = upsert_.get();
    StatementScope scope(stmt);
    bindKey(db_.get(), path_, stmt, key);
    sqlite3_bind_int(stmt, 2, value);
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        fail(db_.get(), path_, "cannot write \"" + std::string(key) + "\"");
    }
}

std::optional<int> SqliteStore::read(std::string_view key) const {
    sqlite3_stmt* stmt = select_.get();
    StatementScope scope(stmt);
    bindKey(db_.get(), path_, stmt, key);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return intColumn(stmt, 0);
    if (rc != SQLITE_DONE) fail(db_.get(), path_, "cannot read \"" + std::string(key) + "\"");
    return std::nullopt;
}

}  // namespace pw
