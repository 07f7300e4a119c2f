#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pw {

// Persistent key/value settings of the game: named 32-bit integers (coins, level, unlocked
// characters...). Every write goes through setInt so it can be traced.
class SettingsStore {
  public:
    using WriteObserver = std::function<void(const std::string& key, int value)>;

    virtual ~SettingsStore() = default;

    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    // Writes the value, then tells the observer.
    void setInt(std::string_view key, int value);
    virtual bool hasKey(std::string_view key) const = 0;
    // Every stored value, sorted by key.
    virtual std::map<std::string, int> all() const = 0;
    // Puts values in place without notifying the observer (a starting state, not writes).
    void preset(const std::map<std::string, int>& values);
    void setWriteObserver(WriteObserver observer);

  protected:
    virtual void doSet(std::string_view key, int value) = 0;

  private:
    WriteObserver observer_;
};

}  // namespace pw
