#pragma once
#include "engine/core/Component.h"
#include "engine/core/LiveInstance.h"
#include "engine/core/Runtime.h"

namespace pw {

// A component base whose one instance is found on first use: the registered one while it
// lives, otherwise the first active component of type T in the loaded scenes.
template <class T>
class SingletonComponent : public Component {
  public:
    static T* Instance() {
        if (!m_Instance) {
            Runtime* rt = Runtime::current();
            m_Instance.set(rt ? rt->findObjectOfType<T>() : nullptr);
        }
        return m_Instance.get();
    }
    static T* Get() { return Instance(); }
    static void Destroy() {
        if (T* live = m_Instance.get()) live->runtime().destroy(&live->object());
        m_Instance.reset();
    }

  protected:
    void onCreate() override { m_Instance.set(static_cast<T*>(this)); }

    static inline LiveInstance<T> m_Instance;
};

}  // namespace pw
