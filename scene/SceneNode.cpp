// Child list ownership and the root's pre-order broadcast.
#include "scene/SceneNode.h"

#include <algorithm>

namespace tamrix {

SceneNode::~SceneNode() {
    for (SceneNode*& child : children) {
        if (child) {
            SceneNode* released = child;
            // The slot is cleared before Release, which may delete the child and run its own
            // destructor; the list never holds a dangling pointer.
            child = nullptr;
            released->Release();
        }
    }
}

bool SceneNode::AddChild(SceneNode* child) {
    if (!child || child == this) return false;
    // A duplicate would be visited twice by each broadcast.
    if (std::find(children.begin(), children.end(), child) != children.end()) return false;
    children.push_back(child);
    child->AddRef();
    return true;
}

template <typename Operation>
void SceneRoot::Walk(SceneNode* node, Operation& operation) {
    if (!node) return;
    // Skipping the root is essential: its Update, Render and the rest are these broadcasts, so
    // calling them here would recurse without end. An operation must not add children to a list
    // still being iterated, since push_back may move it.
    if (node != this) operation(*node);
    for (SceneNode* child : node->Children()) Walk(child, operation);
}

void SceneRoot::Update(float elapsedSeconds) {
    auto operation = [elapsedSeconds](SceneNode& node) { node.Update(elapsedSeconds); };
    Walk(this, operation);
}

void SceneRoot::Render() {
    auto operation = [](SceneNode& node) { node.Render(); };
    Walk(this, operation);
}

void SceneRoot::OnDeviceLost() {
    auto operation = [](SceneNode& node) { node.OnDeviceLost(); };
    Walk(this, operation);
}

void SceneRoot::OnDeviceRestored() {
    auto operation = [](SceneNode& node) { node.OnDeviceRestored(); };
    Walk(this, operation);
}

void SceneRoot::SpareHook() {
    auto operation = [](SceneNode& node) { node.SpareHook(); };
    Walk(this, operation);
}

}  // namespace tamrix
