/*
 * Keeps whole-number settings in memory and mirrors each write to the browser's local storage.
 * open pulls the entries under the prefix across from JavaScript in one JSON text and fills
 * values_, which then answers the reads. doSet changes values_ first and storage second, so a
 * refused write still holds for the session. saveFailed_ is shared by open and doSet to keep the
 * storage warning to one line.
 */
#include "platform/web/BrowserStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <optional>

#include "engine/assets/JsonInput.h"

namespace pw {
namespace {

// Every entry under the prefix as a JSON object of strings, or null when local storage cannot be
// read. The caller frees the text.
EM_JS(char*, pwStorageReadAll, (const char* prefix), {
    let text = "null";
    try {
        const p = UTF8ToString(prefix);
        const out = {};
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            // The prefix is cut off here and put back by doSet: with prefix "pw.", the entry
            // "pw.best" is held as "best".
            if (key.startsWith(p)) out[key.slice(p.length)] = localStorage.getItem(key);
        }
        text = JSON.stringify(out);
    } catch (e) {
    }
    return allocateUTF8(text);
});

// setItem throws when storage is disabled or full; the catch turns that into 0 so that no
// JavaScript exception crosses into C++.
EM_JS(int, pwStorageWrite, (const char* key, const char* value), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

std::unique_ptr<BrowserStore> BrowserStore::open(std::string prefix, LogFn log) {
    std::unique_ptr<BrowserStore> store(new BrowserStore(std::move(prefix), std::move(log)));
    char* raw = pwStorageReadAll(store->prefix_.c_str());
    std::string error;
    std::optional<Json> entries = parseJson(raw ? raw : "", error);
    std::free(raw);
    // Unreadable storage arrives as the text "null", which is valid JSON but no object, so both
    // tests are needed.
    if (!entries || !entries->is_object()) {
        store->log_(
            "settings store: the browser's storage cannot be read; progress is kept "
            "for this visit only");
        // Silences the warning in doSet, as the user of the log has been told already.
        store->saveFailed_ = true;
        return store;
    }
    for (const auto& [key, value] : entries->items()) {
        std::optional<int> number;
        // get_ref throws on a value of another type, hence the test first.
        if (value.is_string()) number = integerOfText<int>(value.get_ref<const std::string&>());
        if (number) {
            store->values_.setInt(key, *number);
        } else {
            store->log_("settings store: entry " + store->prefix_ + key +
                        " is not a whole number; it reads as absent");
        }
    }
    return store;
}

int BrowserStore::getInt(std::string_view key, int defaultValue) const {
    return values_.getInt(key, defaultValue);
}

bool BrowserStore::hasKey(std::string_view key) const {
    return values_.hasKey(key);
}

std::map<std::string, int> BrowserStore::all() const {
    return values_.all();
}

void BrowserStore::doSet(std::string_view key, int value) {
    values_.setInt(key, value);
    std::string entry = prefix_ + std::string(key);
    // The write comes first in the condition, so it is tried even after an earlier failure; the
    // flag only holds back the log line.
    if (pwStorageWrite(entry.c_str(), std::to_string(value).c_str()) || saveFailed_) return;
    saveFailed_ = true;
    log_("settings store: the browser refused to save " + entry +
         "; progress is kept for this visit only");
}

}  // namespace pw
