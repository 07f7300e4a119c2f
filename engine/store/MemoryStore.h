#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/SettingsStore.h"

namespace pw {

// A settings store that lives only as long as the process (scenario runs without a data folder).
class MemoryStore final : public SettingsStore {
  public:
    int getInt(std::string_view key, int defaultValue) const override;
    bool hasKey(std::string_view key) const override;
    std::map<std::string, int> all() const override;

  protected:
    void doSet(std::string_view key, int value) override;

  private:
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace pw
