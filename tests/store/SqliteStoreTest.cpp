/*
 * Tests the SQLite settings store against real files in a temporary folder. The helpers build,
 * damage or inspect a database through their own SQLite connections or raw file access, and the
 * store is then opened on the result. Tests look at three things: the values read, the lines the
 * store logged, and whether the old file was moved to a numbered name beside the original. A store
 * is closed before another connection or a raw edit touches its file. The last test forks a child
 * that writes until it is killed, then opens what it left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::ThrowsMessage;

// Runs one or more statements on a connection of its own, creating the database file if there is
// none. The folder must already exist, as SQLite makes only the file.
void runSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    // On success error is still null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are written out before the caller opens the path.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The first column of every row of a query, as text.
std::vector<std::string> column(const fs::path& path, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    auto collect = [](void* out, int, char** values, char**) {
        // SQLite passes a null pointer for an SQL NULL, which cannot become a std::string, so it
        // is collected as the text NULL. Returning 0 below keeps sqlite3_exec going to the next
        // row.
        static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "NULL");
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql, collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return rows;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a folder of its own and removes it afterwards. Stores opened through open()
// during one test share log_, so a count that stays at 1 after a second open shows that the second
// open logged nothing.
class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pw-store-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so pattern holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(path().parent_path());
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path path() const { return dir_ / "data" / "settings.db"; }
    fs::path aside(int n) const { return path().string() + ".corrupt-" + std::to_string(n); }
    std::unique_ptr<SqliteStore> open() {
        return SqliteStore::open(path(), [this](const std::string& line) { log_.push_back(line); });
    }

    fs::path dir_;
    std::vector<std::string> log_;
};

TEST_F(SqliteStoreTest, CreatesItsFolderAndKeepsAnyKeyAcrossReopen) {
    // SetUp made this folder; it is removed so that the store has to create it.
    fs::remove_all(path().parent_path());
    // Keys that would break a store that pasted them into SQL, cut them at a NUL or insisted on
    // valid UTF-8. The explicit length 8 keeps the byte after "nul" and the rest of that key; if
    // it were cut there it would collide with the plain "nul" key that follows.
    const Values values = {
        {"coins", 900},
        {"", 1},
        {"x'); DROP TABLE settings;--", 2},
        {"\"double\" 'single' `tick`", 3},
        {"?1 ?2 :name @p $v %_", 4},
        {"line\nbreak\ttab", 5},
        {std::string("nul\0byte", 8), 6},
        {"nul", 7},
        {"M\xC3\xBCnze \xE2\x9C\x93", 8},
        {"\xFF\xFE not utf-8", 9},
        {std::string(5000, 'k'), 10},
        {"lowest", INT_MIN},
        {"highest", INT_MAX},
    };
    auto store = open();
    for (const auto& [key, value] : values) {
        EXPECT_EQ(store->getInt(key, 77), 77);
        EXPECT_FALSE(store->hasKey(key));
        // A first value that the next write must replace: if the old row won or a second one
        // stayed, the comparison with values would fail.
        store->setInt(key, 12345);
        // A default-constructed view has no data pointer: it must still mean the empty key.
        store->setInt(key.empty() ? std::string_view() : std::string_view(key), value);
    }
    EXPECT_EQ(store->all(), values);

    // Closes the first store before the second opens, so the values below come from the file and
    // not from a live object.
    store.reset();
    store = open();
    EXPECT_EQ(store->all(), values);
    for (const auto& [key, value] : values) EXPECT_EQ(store->getInt(key, 77), value);
    EXPECT_TRUE(log_.empty());
}

// Such rows count as unset, so the game's next write replaces them: the notice says which.
TEST_F(SqliteStoreTest, StoredValuesThatAreNotIntsReadAsDefaultAndAreNoted) {
    // The temporary store creates the table and is closed at the end of the statement, before
    // runSql adds rows behind its back.
    open()->setInt("coins", 5);
    runSql(path(),
           "INSERT INTO settings VALUES ('text', 'abc'), ('real', 2.5), ('wide', 1099511627776),"
           " ('blob', x'00'), ('below', -2147483649)");

    auto store = open();
    for (const char* key : {"text", "real", "wide", "blob", "below"}) {
        EXPECT_EQ(store->getInt(key, -1), -1) << key;
        EXPECT_FALSE(store->hasKey(key)) << key;
    }
    EXPECT_EQ(store->all(), (Values{{"coins", 5}}));
    // One line covers all five bad rows: four are named and the fifth is only counted, hence "and
    // 1 more". The values 1099511627776 (2 to the power 40) and -2147483649 (one below INT_MIN)
    // are integers, but too wide for an int.
    ASSERT_THAT(log_, SizeIs(1));
    EXPECT_THAT(log_[0], HasSubstr(path().string() + ": 'text', 'real', 'wide', 'blob' and 1 more "
                                                     "hold no 32-bit integer"));
    store->setInt("text", 8);
    EXPECT_EQ(store->getInt("text", -1), 8);
    // Unusable values alone do not make the file a damaged one: it stays in place.
    EXPECT_FALSE(fs::exists(aside(1)));
}

// A later version of the game may add tables, and columns with defaults: the game reads and
// writes its own two columns and leaves the rest as they are.
TEST_F(SqliteStoreTest, ANewerVersionsTablesAndColumnsAreUsedAsTheyAre) {
    runSql(path(),
           "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL, "
           "changed INTEGER DEFAULT 0);"
           "INSERT INTO settings VALUES ('coins', 900, 5), ('level', 4, 6);"
           "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES ('a', 1)");

    auto store = open();
    EXPECT_EQ(store->all(), (Values{{"coins", 900}, {"level", 4}}));
    store->setInt("coins", 950);
    store->setInt("speed", 2);
    store.reset();

    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(fs::exists(aside(1)));
    // The row for coins keeps 5 in its changed column, so a write must update the value in place;
    // replacing the whole row would reset the column to its default of 0. The new row for speed
    // does get that default.
    EXPECT_EQ(column(path(),
                     "SELECT key || ' ' || value || ' ' || changed FROM settings "
                     "ORDER BY key"),
              (std::vector<std::string>{"coins 950 5", "level 4 6", "speed 2 0"}));
    EXPECT_EQ(column(path(), "SELECT name || points FROM scores"), std::vector<std::string>{"a1"});
}

// A store with 2000 keys whose middle leaf page of the settings table is overwritten with junk;
// the keys that remain readable.
Values writeStoreWithDamagedLeaf(const fs::path& path) {
    // Counting from 10000 gives all keys the same length, key10000 to key11999. The map starts
    // with all of them and loses those on the damaged page.
    Values written;
    {
        auto store = SqliteStore::open(path, nullptr);
        for (int i = 0; i < 2000; ++i) {
            std::string key = "key" + std::to_string(10000 + i);
            store->setInt(key, i);
            written[key] = i;
        }
    }
    // A row that is readable but holds no integer, to be left out when the values are carried
    // over. It is added last, so it lies beyond the middle leaf.
    runSql(path, "INSERT INTO settings VALUES ('note', 'text')");
    // dbstat is SQLite's table of page statistics, present only when the library is built with it.
    // Sorting by path lists the leaves in tree order.
    const std::vector<std::string> leaves =
        column(path,
               "SELECT pageno FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf' "
               "ORDER BY path");
    EXPECT_GE(leaves.size(), 5u);
    // Rows lie in the leaves in the order they were written: the page holds rows first to last.
    const std::string page = leaves[leaves.size() / 2];
    const std::string leaf = "FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf' ";
    // Each cell of a leaf holds one row, so the cells in the leaves before this page give the
    // index of its first row. With 900 cells before it and 150 in it, first is 900, last is 1050,
    // and the keys for 900 to 1049 are erased from the map.
    const std::string before = "SELECT sum(ncell) " + leaf +
                               "AND path < (SELECT path FROM dbstat WHERE pageno = " + page + ")";
    const std::string cells = "SELECT ncell FROM dbstat WHERE pageno = " + page;
    const int first = std::stoi(column(path, before.c_str()).at(0));
    const int last = first + std::stoi(column(path, cells.c_str()).at(0));
    for (int i = first; i < last; ++i) written.erase("key" + std::to_string(10000 + i));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 5 starts at byte 4 * 4096 = 16384. The pages are taken
    // to be 4096 bytes long.
    file.seekp(static_cast<std::streamoff>(std::stoi(page) - 1) * 4096);
    file << std::string(4096, '\xAB');
    return written;
}

// What can still be read comes over into the fresh store, from both sides of the damage.
TEST_F(SqliteStoreTest, ADamagedStoreIsMovedAsideWithEveryValueThatCanStillBeRead) {
    const Values readable = writeStoreWithDamagedLeaf(path());
    // Taken after the damage and before the store opens the file, to show that the move aside
    // changes no byte.
    const std::string original = readFile(path());

    const Values carried = open()->all();
    EXPECT_EQ(readFile(aside(1)), original);
    EXPECT_EQ(carried, readable);
    // The first and the last key written: a copy that stopped at the damage would lose the last
    // one.
    EXPECT_TRUE(carried.count("key10000") && carried.count("key11999"));
    // More than 100 of the 2000 rows must be gone, so the damage really did hit data.
    EXPECT_LT(carried.size(), 1900u);
    ASSERT_THAT(log_, SizeIs(1));
    EXPECT_THAT(log_[0], HasSubstr("moved it to " + aside(1).string()));
    EXPECT_THAT(log_[0], HasSubstr("with the " + std::to_string(carried.size()) +
                                   " values that could still be read (the rest is damaged)"));
    EXPECT_THAT(log_[0], HasSubstr("left out 'note', not 32-bit integers"));

    // A second open finds a healthy store: same values, no new log line and so no second move.
    EXPECT_EQ(open()->all(), carried);
    EXPECT_THAT(log_, SizeIs(1));
}

// A settings table that this version cannot write to (a column it knows no value for) is
// moved aside like a damaged one, its values carried over.
TEST_F(SqliteStoreTest, ATableThisVersionCannotWriteIsMovedAsideWithItsValues) {
    // The owner column is NOT NULL without a default, so a row inserted with only key and value
    // would be refused.
    runSql(path(),
           "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL, "
           "owner TEXT NOT NULL); INSERT INTO settings VALUES ('coins', 900, 'me')");
    auto store = open();
    EXPECT_EQ(store->all(), (Values{{"coins", 900}}));
    store->setInt("level", 3);
    EXPECT_EQ(store->getInt("level", 0), 3);
    ASSERT_THAT(log_, SizeIs(1));
    EXPECT_THAT(log_[0], HasSubstr("column 'owner'"));
    EXPECT_THAT(log_[0], HasSubstr("with the 1 value that could still be read"));
    // The column that was not carried over survives in the file moved aside.
    EXPECT_EQ(column(aside(1), "SELECT owner FROM settings"), std::vector<std::string>{"me"});
}

// SQLite's own statistics tables and type names in any case are still a store of ours.
TEST_F(SqliteStoreTest, AnAnalysedStoreOrOneWrittenInLowerCaseIsKept) {
    // ANALYZE adds SQLite's own statistics table, so the first database holds more than the
    // settings table; the second spells the column types in lower case.
    for (const char* make : {"CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                             "INSERT INTO settings VALUES ('coins', 7); ANALYZE",
                             "CREATE TABLE settings(key text primary key, value integer not null);"
                             "INSERT INTO settings VALUES ('coins', 7)"}) {
        SCOPED_TRACE(make);
        // Removes the previous round's file, or CREATE TABLE would fail because the table exists.
        fs::remove(path());
        runSql(path(), make);
        EXPECT_EQ(open()->all(), (Values{{"coins", 7}}));
        EXPECT_TRUE(log_.empty());
        EXPECT_FALSE(fs::exists(aside(1)));
    }
}

// One way to spoil the file: make writes it at the given path, and name becomes the end of the
// test's name. The lambdas in the list capture nothing, which lets them convert to this plain
// function pointer.
struct BadFile {
    const char* name;
    void (*make)(const fs::path& path);
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

// A store of several pages whose second page is overwritten with junk.
void writeStoreWithDamagedPage(const fs::path& path) {
    {
        auto store = SqliteStore::open(path, nullptr);
        for (int i = 0; i < 500; ++i) store->setInt("key" + std::to_string(i), i);
    }
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Skips the first 4096-byte page, so the file still begins with a valid SQLite header and the
    // damage shows only further in.
    file.seekp(4096);
    file << std::string(4096, '\xAB');
}

class SqliteStoreBadFileTest : public SqliteStoreTest,
                               public ::testing::WithParamInterface<BadFile> {};

// Runs once per BadFile. The bad file must be moved aside unchanged, with one log line, and the
// store that takes its place must be empty, writable and still there at the next open.
TEST_P(SqliteStoreBadFileTest, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(path());
    const std::string original = readFile(path());

    auto store = open();
    EXPECT_EQ(store->all(), Values{});
    ASSERT_THAT(log_, SizeIs(1));
    // The trailing space matters: the name of the file moved aside starts with the same path, so
    // without it that name alone would satisfy the check.
    EXPECT_THAT(log_[0], HasSubstr(path().string() + " "));
    EXPECT_THAT(log_[0], HasSubstr(aside(1).string()));
    EXPECT_THAT(log_[0], HasSubstr("no value could be read from it"));
    EXPECT_EQ(readFile(aside(1)), original);

    store->setInt("coins", 3);
    store.reset();
    EXPECT_EQ(open()->all(), (Values{{"coins", 3}}));
    EXPECT_THAT(log_, SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreBadFileTest,
    ::testing::Values(BadFile{"ShortGarbage",
                              [](const fs::path& p) { writeFile(p, "not a store"); }},
                      BadFile{"PageOfGarbage",
                              [](const fs::path& p) { writeFile(p, std::string(4096, '\x5A')); }},
                      BadFile{"SettingsWithOtherColumns",
                              [](const fs::path& p) {
                                  // A sound database whose settings table has another shape: value
                                  // is TEXT and key is no primary key.
                                  runSql(p, "CREATE TABLE settings(key TEXT, value TEXT)");
                              }},
                      BadFile{"DamagedPage", writeStoreWithDamagedPage}),
    [](const auto& info) { return std::string(info.param.name); });

// With .corrupt-1 already taken, the file must go to .corrupt-2, so an earlier copy is never
// overwritten.
TEST_F(SqliteStoreTest, MovesAsideToTheFirstFreeName) {
    writeFile(aside(1), "older");
    writeFile(path(), "not a store");

    open();

    EXPECT_EQ(readFile(aside(1)), "older");
    EXPECT_EQ(readFile(aside(2)), "not a store");
    ASSERT_THAT(log_, SizeIs(1));
    EXPECT_THAT(log_[0], HasSubstr(aside(2).string()));
}

TEST_F(SqliteStoreTest, ThrowsNamingThePathWhenItCannotBeOpened) {
    // A directory where the database file should be: it cannot be opened as a file, and it must
    // stay where it is.
    fs::create_directories(path());
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr(path().string())));
    EXPECT_TRUE(fs::is_directory(path()));

    // Here the parent is a plain file, so the folder for the database cannot be created.
    const fs::path underFile = dir_ / "file" / "settings.db";
    writeFile(dir_ / "file", "plain file");
    EXPECT_THAT([&] { SqliteStore::open(underFile, nullptr); },
                ThrowsMessage<std::runtime_error>(HasSubstr(underFile.string())));

    // A path that cannot be opened is reported by the exception alone; it is not handled as a
    // damaged store, so nothing is logged or moved.
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(fs::exists(aside(1)));
}

// Ties each key to its value, so the kill test can work out from a value which key it must have.
std::string runKey(int i) {
    return "run/" + std::to_string(i);
}

// Writes run/0 = 0, run/1 = 1, ... for ever, one marker byte after each write has returned.
[[noreturn]] void writeUntilKilled(const fs::path& path, int marker) {
    // Leaves only through _exit, so the forked child never returns into the test framework or runs
    // TearDown, which would delete the folder under the parent. Exit codes 1 and 2 mean that it
    // stopped by itself, which the parent's check for SIGKILL rejects.
    try {
        auto store = SqliteStore::open(path, nullptr);
        for (int i = 0;; ++i) {
            store->setInt(runKey(i), i);
            if (write(marker, "w", 1) != 1) _exit(1);
        }
    } catch (...) {
    }
    _exit(2);
}

// The child opens the store only after the fork, because an SQLite connection must not be carried
// across one. Each marker byte follows a finished setInt, so 200 bytes received mean that at least
// run/0 to run/199 were written.
TEST_F(SqliteStoreTest, WritesMadeBeforeTheProcessIsKilledSurvive) {
    constexpr int kAcknowledged = 200;
    int markers[2];
    ASSERT_EQ(pipe(markers), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(markers[0]);
        writeUntilKilled(path(), markers[1]);
    }
    // With the parent's copy of the write end closed, read() returns 0 if the child dies early;
    // otherwise it would wait for ever.
    close(markers[1]);
    int received = 0;
    char byte;
    while (received < kAcknowledged && read(markers[0], &byte, 1) == 1) ++received;
    // The child is still writing, so the kill may land in the middle of a commit.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so it can no longer write or hold a lock when the store is
    // opened below.
    waitpid(child, &status, 0);
    close(markers[0]);
    // Checked only after the child is reaped and the pipe closed, so a failure leaves no process
    // behind.
    ASSERT_EQ(received, kAcknowledged);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const Values values = open()->all();
    EXPECT_TRUE(log_.empty());
    // Every acknowledged write is there; later ones landed whole and in order or not at all.
    ASSERT_GE(values.size(), static_cast<size_t>(kAcknowledged));
    // Together the two checks rule out gaps. With 203 entries each value is below 203 and, as it
    // fixes its key, occurs once, so the entries are run/0 to run/202; a lost run/150 would push
    // some value to 203 or more.
    for (const auto& [key, value] : values) {
        EXPECT_EQ(key, runKey(value));
        EXPECT_LT(value, static_cast<int>(values.size()));
    }
}

}  // namespace
}  // namespace pw
