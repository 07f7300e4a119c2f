#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/MemoryStore.h"
#include "engine/store/SettingsStore.h"

namespace pw {

// The settings store of the page: the browser's local storage of the page's origin, one entry
// "PREFIX" + key a value. Every write is stored when it is made (local storage writes are
// synchronous), so a reload or a closed tab loses nothing already written. Reads come from a copy
// taken when the store opens.
class BrowserStore final : public SettingsStore {
  public:
    using LogFn = std::function<void(const std::string&)>;

    // Reads every entry under the prefix. An entry that is not a 32-bit integer is left out with
    // one log line naming it. Without usable local storage (storage disabled, a private window
    // that refuses writes) the store keeps values for the session only and logs why, once.
    static std::unique_ptr<BrowserStore> open(std::string prefix, LogFn log);

    int getInt(std::string_view key, int defaultValue) const override;
    bool hasKey(std::string_view key) const override;
    std::map<std::string, int> all() const override;

  protected:
    void doSet(std::string_view key, int value) override;

  private:
    BrowserStore(std::string prefix, LogFn log)
        : prefix_(std::move(prefix)), log_(std::move(log)) {}

    std::string prefix_;
    LogFn log_;
    MemoryStore values_;  // the copy that reads come from
    bool saveFailed_ = false;
};

}  // namespace pw
