#pragma once

namespace pw {

class Component;
class SceneObject;

// The moments of a component's life that follow from activation, enabling and destruction.
class ComponentLife {
  public:
    // Creation step and enable for every component of the active part of the subtree.
    static void activate(SceneObject& root);
    // Disable for every enabled component of the subtree.
    static void deactivate(SceneObject& root);
    static void awaken(Component& component);
    static void enable(Component& component);
    static void disable(Component& component);
    // Disable and destruction moments, tasks and delayed calls ended, handles released.
    static void teardown(Component& component);
    static void teardown(SceneObject& root);
    // The first run of a component waiting for it, if it is still live and has not had one.
    static void firstRun(Component& component);

  private:
    // Puts the component in, or takes it out of, the frame and physics tick lists as its state
    // says: started, enabled in an active hierarchy, and with work in that phase.
    static void updateTicks(Component& component);
};

}  // namespace pw
