// Reference counting, child lists and the root's broadcast order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/SceneNode.h"

namespace tamrix {
namespace {

// A node that logs the operations it receives and its destruction.
class LoggingNode : public SceneNode {
public:
    // The node keeps a reference to the log and writes to it even while being destroyed, so the
    // vector must outlive every node that uses it. Each test declares the log first for that
    // reason.
    LoggingNode(std::string nodeName, std::vector<std::string>& eventLog) : name(std::move(nodeName)), log(eventLog) {}
    // This body runs before the SceneNode part is torn down, so a parent's entry comes before the
    // entries of children released with it.
    ~LoggingNode() override { log.push_back("~" + name); }
    void Update(float elapsed) override { log.push_back(name + ".Update(" + std::to_string(elapsed) + ")"); }
    void Render() override { log.push_back(name + ".Render"); }
    void OnDeviceLost() override { log.push_back(name + ".Lost"); }
    void OnDeviceRestored() override { log.push_back(name + ".Restored"); }
    void SpareHook() override { log.push_back(name + ".Spare"); }

private:
    std::string name;
    std::vector<std::string>& log;
};

TEST(SceneNodeTest, DefaultsOfANode) {
    SceneNode* node = new SceneNode;
    EXPECT_EQ(node->GetKind(), KIND_SCENENODE);
    EXPECT_EQ(node->GetTag(), 2000000000);
    EXPECT_EQ(node->GetName(), nullptr);
    // A new node starts at zero references, and one Release from there already destroys it. Tests
    // that never call AddRef therefore end with a single Release.
    EXPECT_EQ(node->RefCount(), 0);
    node->Release();
    SceneRoot* root = new SceneRoot;
    EXPECT_EQ(root->GetKind(), KIND_SCENEROOT);
    root->Release();
}

TEST(SceneNodeTest, AddChildRefusesNullSelfAndDuplicates) {
    std::vector<std::string> log;
    SceneNode* parent = new SceneNode;
    LoggingNode* child = new LoggingNode("child", log);
    EXPECT_FALSE(parent->AddChild(nullptr));
    EXPECT_FALSE(parent->AddChild(parent));
    // A refused child must not leave a reference behind, least of all one from the node to itself,
    // which would keep it alive for good.
    EXPECT_EQ(parent->RefCount(), 0);
    EXPECT_TRUE(parent->AddChild(child));
    EXPECT_EQ(child->RefCount(), 1);
    EXPECT_FALSE(parent->AddChild(child));
    EXPECT_EQ(child->RefCount(), 1);
    EXPECT_EQ(parent->Children().size(), 1u);
    // Nothing but the parent holds the child, so its count goes from 1 to 0 here and the log gets
    // its one entry.
    parent->Release();
    EXPECT_EQ(log, std::vector<std::string>{"~child"});
}

TEST(SceneNodeTest, ReleasingAFreshNodeDestroysIt) {
    std::vector<std::string> log;
    (new LoggingNode("fresh", log))->Release();
    EXPECT_EQ(log, std::vector<std::string>{"~fresh"});
}

TEST(SceneNodeTest, ChildOfTwoParentsSurvivesEither) {
    std::vector<std::string> log;
    SceneNode* first = new SceneNode;
    SceneNode* second = new SceneNode;
    LoggingNode* shared = new LoggingNode("shared", log);
    ASSERT_TRUE(first->AddChild(shared));
    ASSERT_TRUE(second->AddChild(shared));
    // Each parent counts as one holder: releasing the first brings the count to 1, and only the
    // second brings it to 0.
    EXPECT_EQ(shared->RefCount(), 2);
    first->Release();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shared->RefCount(), 1);
    second->Release();
    EXPECT_EQ(log, std::vector<std::string>{"~shared"});
}

TEST(SceneNodeTest, RootBroadcastsInPreOrderAndSkipsItself) {
    std::vector<std::string> log;
    SceneRoot* root = new SceneRoot;
    LoggingNode* a = new LoggingNode("A", log);
    LoggingNode* a1 = new LoggingNode("A1", log);
    LoggingNode* b = new LoggingNode("B", log);
    ASSERT_TRUE(root->AddChild(a));
    ASSERT_TRUE(a->AddChild(a1));
    ASSERT_TRUE(root->AddChild(b));

    root->Update(0.016f);
    // Formatting the same float the same way as LoggingNode gives matching text, here
    // "(0.016000)".
    const std::string u = "(" + std::to_string(0.016f) + ")";
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update" + u, "A1.Update" + u, "B.Update" + u}));

    log.clear();
    root->Render();
    root->OnDeviceLost();
    root->OnDeviceRestored();
    root->SpareHook();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Render", "A1.Render", "B.Render", "A.Lost", "A1.Lost", "B.Lost",
                                             "A.Restored", "A1.Restored", "B.Restored", "A.Spare", "A1.Spare",
                                             "B.Spare"}));

    // Releasing the root releases children in insertion order, each with its own children.
    log.clear();
    root->Release();
    // A1 goes before B because A drops its own child while being destroyed, before the root
    // reaches B.
    EXPECT_EQ(log, (std::vector<std::string>{"~A", "~A1", "~B"}));
}

TEST(SceneNodeTest, SharedChildOutlivesTheRootThatReleasedIt) {
    std::vector<std::string> log;
    SceneRoot* root = new SceneRoot;
    LoggingNode* kept = new LoggingNode("kept", log);
    // This is the test's own reference. AddChild raises the count to 2, the root's end lowers it
    // to 1, and the last Release destroys the node.
    kept->AddRef();
    ASSERT_TRUE(root->AddChild(kept));
    root->Release();
    EXPECT_TRUE(log.empty());
    kept->Release();
    EXPECT_EQ(log, std::vector<std::string>{"~kept"});
}

}  // namespace
}  // namespace tamrix
