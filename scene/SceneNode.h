// Scene nodes: reference-counted objects with ordered children and the per-frame and
// per-device operations, and the root that broadcasts those operations over the tree.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/RefCounted.h"

namespace tamrix {

// Command codes understood across the system.
enum : std::int32_t {
    COMMAND_START = 0,
    COMMAND_STOP = 1,
    COMMAND_TOGGLE = 2,
    COMMAND_SET_CONTENT = 3,
};

constexpr std::int32_t NO_TAG = 2000000000;

class SceneNode : public RefCounted {
public:
    SceneNode() = default;
    // Releases every child in insertion order.
    ~SceneNode() override;

    std::int32_t GetKind() const override { return KIND_SCENENODE; }
    virtual const char* GetName() const { return nullptr; }
    virtual void Command(std::int32_t /*code*/, const void* /*param*/) {}
    virtual void Update(float /*elapsedSeconds*/) {}
    virtual void Render() {}
    virtual void OnDeviceLost() {}
    virtual void OnDeviceRestored() {}
    virtual void SpareHook() {}
    virtual std::int32_t GetTag() const { return NO_TAG; }

    // Appends child and takes one reference on it. Null, this node itself and a node that is
    // already a direct child are refused with false.
    bool AddChild(SceneNode* child);
    const std::vector<SceneNode*>& Children() const { return children; }

private:
    std::vector<SceneNode*> children;
};

// Top of the tree: its broadcasts call the operation on every descendant in depth-first
// pre-order (parents before children, siblings in the order they were added), never on the
// root itself. A root is never added as a child.
class SceneRoot : public SceneNode {
public:
    std::int32_t GetKind() const override { return KIND_SCENEROOT; }
    void Update(float elapsedSeconds) override;
    void Render() override;
    void OnDeviceLost() override;
    void OnDeviceRestored() override;
    void SpareHook() override;

private:
    template <typename Operation>
    void Walk(SceneNode* node, Operation& operation);
};

}  // namespace tamrix
