#pragma once

namespace pw {

// The single T of the process, made with T's parameterless constructor on first use.
template <class T>
class Singleton {
  public:
    static T& Get() { return SingletonCreator::instance(); }

  private:
    struct SingletonCreator {
        static T& instance() {
            static T single;
            return single;
        }
    };
};

}  // namespace pw
