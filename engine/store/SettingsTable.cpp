/*
 * Checks whether an SQLite database can serve as the settings store and salvages what its table
 * holds. settingsProblem() goes from the whole file to the schema and then the columns, returning
 * a reason when the content is unsuitable and throwing when the check itself cannot be done.
 * readSettingsRows() is more lenient: it keeps what it got before an error and tries again from
 * the other end. Both rely on the same statement and column helpers.
 */
#include "engine/store/SettingsTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/JsonInput.h"
#include "engine/store/SqliteStore.h"

namespace pw {
namespace {

using sqlite::StmtPtr;
using Rows = std::vector<std::string>;

StmtPtr prepareQuery(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // A failed prepare leaves the pointer null, so callers look at rc before they step.
    return StmtPtr(raw);
}

bool isDamage(int rc) {
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

[[noreturn]] void cannotRead(sqlite3* db, const std::string& name) {
    throw std::runtime_error("settings store " + name + ": cannot read: " + sqlite3_errmsg(db));
}

// The kind of schema object named settings ("table", "view", ...); empty when there is none.
std::string settingsKind(sqlite3* db, const std::string& name) {
    Rows kinds;
    // SQLite matches table names without regard to case, so a table called Settings has to be
    // found here as well.
    if (queryColumn(db, "SELECT type FROM sqlite_schema WHERE name = 'settings' COLLATE NOCASE",
                    kinds) != SQLITE_DONE) {
        cannotRead(db, name);
    }
    return kinds.empty() ? std::string() : kinds.front();
}

// Why this version cannot read and write the settings table: it needs the key as the primary
// key and an integer value, and a row made of those two alone must be allowed.
std::optional<std::string> columnsProblem(sqlite3* db, const std::string& name) {
    int rc;
    StmtPtr stmt = prepareQuery(db,
                                "SELECT lower(name), upper(type), \"notnull\", "
                                "dflt_value IS NOT NULL, pk FROM pragma_table_info('settings')",
                                rc);
    if (rc != SQLITE_OK) cannotRead(db, name);
    bool key = false, value = false;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const std::string column = textColumn(stmt.get(), 0);
        const std::string type = textColumn(stmt.get(), 1);
        // A NOT NULL column is a problem only without a default, since an insert naming just key
        // and value would then fail.
        const bool required =
            sqlite3_column_int(stmt.get(), 2) && !sqlite3_column_int(stmt.get(), 3);
        const int pk = sqlite3_column_int(stmt.get(), 4);
        if (column == "key") {
            // pk is the column's place in the primary key, counted from 1, and 0 outside it. For a
            // key made of two columns the other one has pk 2 or takes place 1, and is turned down
            // by its own branch.
            key = type == "TEXT" && pk == 1;
        } else if (column == "value") {
            value = type == "INTEGER" && pk == 0;
        } else if (pk != 0 || required) {
            return "its settings table's column " + quote(column) +
                   " needs a value in every row this version writes";
        }
    }
    if (rc != SQLITE_DONE) cannotRead(db, name);
    // Both flags start false, so a missing column ends up here just like one of the wrong type.
    if (!key) return "its settings table has no text key as its primary key";
    if (!value) return "its settings table has no integer value column";
    return std::nullopt;
}

// Collects the rows of one pass; false when the pass stopped before the end.
bool readPass(sqlite3* db, const char* sql, SettingsRows& rows) {
    int rc;
    StmtPtr stmt = prepareQuery(db, sql, rc);
    if (rc != SQLITE_OK) return false;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        // SQLite allows NULL in a primary key that is not an integer one, and such a row has no
        // key to store under.
        if (sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL) continue;
        std::string key = textColumn(stmt.get(), 0);
        // The backward pass can meet rows the forward pass already took; the value read first
        // stays.
        if (rows.values.count(key)) continue;
        if (std::optional<int> value = intColumn(stmt.get(), 1)) {
            rows.values.emplace(std::move(key), *value);
        } else if (std::find(rows.otherKeys.begin(), rows.otherKeys.end(), key) ==
                   rows.otherKeys.end()) {
            rows.otherKeys.push_back(std::move(key));
        }
    }
    return rc == SQLITE_DONE;
}

}  // namespace

std::string textColumn(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The byte count is asked for after the text, so it measures the UTF-8 form, and it keeps any
    // zero bytes inside the string.
    return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

std::optional<int> intColumn(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 value = sqlite3_column_int64(stmt, column);
    // SQLite integers have 64 bits: 2147483648 is one above the largest int and counts as no value
    // instead of wrapping to a negative one.
    if (!std::in_range<int>(value)) return std::nullopt;
    return static_cast<int>(value);
}

int queryColumn(sqlite3* db, const char* sql, Rows& rows) {
    int rc;
    StmtPtr stmt = prepareQuery(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) rows.push_back(textColumn(stmt.get(), 0));
    return rc;
}

std::optional<std::string> settingsProblem(sqlite3* db, const std::string& name) {
    Rows check;
    int rc = queryColumn(db, "PRAGMA integrity_check", check);
    // Damage is an answer for the caller, while other failures, such as a locked database, throw
    // below.
    if (isDamage(rc)) return sqlite3_errmsg(db);
    if (rc != SQLITE_DONE) cannotRead(db, name);
    if (check != Rows{"ok"}) return "integrity check failed: " + check.front();
    const std::string kind = settingsKind(db, name);
    // A database with no settings table yet is acceptable.
    if (kind.empty()) return std::nullopt;
    if (kind != "table") return "its settings is a " + kind + ", not a table";
    return columnsProblem(db, name);
}

SettingsRows readSettingsRows(sqlite3* db) {
    SettingsRows rows;
    if (readPass(db, "SELECT key, value FROM settings", rows)) return rows;
    rows.complete = false;
    // Walks back from the highest rowid to reach rows beyond the damage. Its result is not needed,
    // as complete is already false.
    readPass(db, "SELECT key, value FROM settings ORDER BY rowid DESC", rows);
    return rows;
}

std::string keyList(const std::vector<std::string>& keys) {
    constexpr std::size_t kShown = 4;
    std::string out;
    for (std::size_t i = 0; i < keys.size() && i < kShown; ++i) {
        out += (i ? ", " : "") + quote(keys[i]);
    }
    // Six keys give the first four quoted, then " and 2 more".
    if (keys.size() > kShown) out += " and " + std::to_string(keys.size() - kShown) + " more";
    return out;
}

}  // namespace pw
