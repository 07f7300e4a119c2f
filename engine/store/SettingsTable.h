#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pw {

// The game's table in an SQLite database: settings(key TEXT PRIMARY KEY, value INTEGER). A
// database may hold more beside it (tables, or columns of this table that have defaults, as a
// later version of the game may add): they are left as they are.

// Why the open database cannot serve as a settings store (damaged, not SQLite, or a settings
// table this version cannot read and write); nothing when it can, or holds no such table yet.
// Throws std::runtime_error when the database cannot be read for another reason.
std::optional<std::string> settingsProblem(sqlite3* db, const std::string& name);

// What the rows of the settings table hold, as far as they can be read.
struct SettingsRows {
    std::map<std::string, int> values;   // the rows holding a 32-bit integer
    std::vector<std::string> otherKeys;  // the keys of rows holding anything else
    bool complete = true;                // false when reading stopped at damage
};

// Reads every row it can, also of a damaged table: first in the table's order until the
// damage, then from the other end back to it.
SettingsRows readSettingsRows(sqlite3* db);

// Runs a fixed query, collecting the first column of every row as text; returns SQLITE_DONE on
// success, else the error code.
int queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows);

// A column of the current row: as text (a NULL as empty), as a 32-bit integer (nothing for any
// other value).
std::string textColumn(sqlite3_stmt* stmt, int column);
std::optional<int> intColumn(sqlite3_stmt* stmt, int column);

// Keys for a notice: the first few, quoted, and how many more.
std::string keyList(const std::vector<std::string>& keys);

}  // namespace pw
