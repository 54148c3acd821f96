/*
 * Checks how objects and components are looked up: by name and tag across the scenes, by type
 * across all objects, and by type up or down one hierarchy. A shared fixture builds a small tree
 * with one inactive object beside it, and the tests compare answers with the pointers it saved.
 * Since lookups may reuse earlier answers, two tests ask, change or reorder, and ask again.
 * Inactive objects must stay out of the answers unless a search is told to include them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace dv {
namespace {

class Body : public Behaviour {};
class Head : public Body {};
// An interface beside Component, found by a cross-cast.
class Wearable {
public:
    virtual ~Wearable() = default;
};
// The Wearable part has an address of its own inside a Helmet, so a lookup by interface has to
// return an adjusted pointer and not the component's address reinterpreted.
class Helmet : public Behaviour, public Wearable {};

// Builds Soldier > Body > Head, all active, and a separate inactive Hidden. Hidden carries the
// same tag as Soldier and a Body component, so a search that ignores activity gives a visibly
// wrong answer.
class FindTest : public ::testing::Test {
protected:
    // Also called by hand to rebuild the scene between cases, so it has to assign every pointer
    // below afresh.
    void SetUp() override {
        root = GameObject::Create("Soldier");
        root->SetTag("Enemy");
        GameObject* body = GameObject::Create("Body");
        body->GetTransform().SetParent(&root->GetTransform());
        bodyPart = body->AddComponent<Body>();
        GameObject* head = GameObject::Create("Head");
        head->GetTransform().SetParent(&body->GetTransform());
        headPart = head->AddComponent<Head>();
        hidden = GameObject::Create("Hidden");
        hidden->SetTag("Enemy");
        hidden->AddComponent<Body>();
        hidden->SetActive(false);
    }
    // Constructed with the fixture, so it exists before SetUp creates objects. The pointers below
    // do not own what they point to and dangle once the object is destroyed.
    Engine engine;
    GameObject* root = nullptr;
    GameObject* hidden = nullptr;
    Body* bodyPart = nullptr;
    Head* headPart = nullptr;
};

TEST_F(FindTest, FindsActiveObjectsByNameAndTagOnly) {
    EXPECT_EQ(GameObject::Find("Head"), &headPart->GetGameObject());
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), root);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}

// Asked again after each change, a search by name answers for the scene as it is now, not as
// it was when the same name was last asked.
TEST_F(FindTest, FindByNameFollowsEveryChangeOfTheScenes) {
    struct Case {
        const char* what;
        const char* name;
        std::function<GameObject*()> change;  // returns the answer expected after it
    };
    // The lambdas capture this and not the pointers, so each reads the members as the latest SetUp
    // left them, although the list is built only once.
    const std::vector<Case> cases = {
        {"destroyed", "Head",
         [this] {
             Object::Destroy(&headPart->GetGameObject());
             // Destroy is deferred to the end of the frame; without this tick Find could still
             // return the head.
             engine.Tick();
             return static_cast<GameObject*>(nullptr);
         }},
        {"moved under an inactive parent", "Body",
         [this] {
             // Body stays switched on itself, but under Hidden it is no longer active in the
             // hierarchy, which is what Find goes by.
             bodyPart->GetTransform().SetParent(&hidden->GetTransform());
             return static_cast<GameObject*>(nullptr);
         }},
        {"switched on", "Hidden",
         [this] {
             hidden->SetActive(true);
             return hidden;
         }},
        {"switched off and on again", "Soldier",
         [this] {
             root->SetActive(false);
             // Asking in between makes sure the object was really lost and found again, and that
             // the final answer is not just the first one repeated.
             EXPECT_EQ(GameObject::Find("Soldier"), nullptr);
             root->SetActive(true);
             return root;
         }},
        {"renamed", "Soldier",
         [this] {
             root->SetName("Corpse");
             return static_cast<GameObject*>(nullptr);
         }},
        {"a namesake moved first", "Soldier",
         [this] {
             GameObject* other = GameObject::Create("Soldier");
             // Two active objects now share the name, and the one earlier in sibling order has to
             // win over the root found before.
             other->GetTransform().SetAsFirstSibling();
             return other;
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from a fresh tree, because the changes above destroy, rename or move
        // its objects. The first round also throws away the tree gtest's own SetUp call made.
        engine.DestroySceneObjects(engine.Scenes().Active());
        SetUp();
        GameObject::Find("Nothing");  // an answer of this version that must not stand in
        // Asking before the change gives the lookup an old answer to hold on to; for "Hidden" that
        // answer is null.
        const GameObject* before = GameObject::Find(each.name);
        EXPECT_EQ(GameObject::Find(each.name), before) << "asked twice, the same answer";
        GameObject* expected = each.change();
        EXPECT_EQ(GameObject::Find(each.name), expected);
    }
}

TEST_F(FindTest, FindsComponentsByTypeIncludingDerivedTypes) {
    // Body and the derived Head make two; passing true adds the Body on the inactive Hidden.
    EXPECT_EQ(Object::FindObjectsOfType<Body>().size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<Body>(true).size(), 3u);
    EXPECT_EQ(Object::FindObjectOfType<Head>(), headPart);
}

TEST_F(FindTest, SearchesUpAndDownTheHierarchy) {
    EXPECT_EQ(headPart->GetComponentInParent<Body>(), headPart);  // itself first
    EXPECT_EQ(headPart->GetComponentInParent<Transform>(), &headPart->GetTransform());
    // The parts lie below the root, and a search upwards must not find them.
    EXPECT_EQ(root->GetComponentInParent<Body>(), nullptr);
    // Results come parent first, which the indexed checks below rely on.
    const auto parts = root->GetComponentsInChildren<Body>();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], bodyPart);
    EXPECT_EQ(parts[1], headPart);
    headPart->GetGameObject().SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Body>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Body>(true).size(), 2u);
}

// Answers by type are kept per dynamic type: each asked type keeps its own, a derived type
// matches its bases and not the reverse, whatever order they are first asked in.
TEST_F(FindTest, TypeLookupsAnswerPerAskedTypeWhateverTheOrder) {
    Helmet* helmet = headPart->GetGameObject().AddComponent<Helmet>();
    // The second pass repeats the same questions once answers to all of them exist, so a kept
    // answer that differs from a computed one shows up.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(bodyPart->GetGameObject().GetComponent<Head>(), nullptr);
        EXPECT_EQ(headPart->GetGameObject().GetComponent<Body>(), headPart);
        EXPECT_EQ(headPart->GetGameObject().GetComponent<Head>(), headPart);
        EXPECT_EQ(bodyPart->GetGameObject().GetComponent<Body>(), bodyPart);
        // The comparison converts helmet to Wearable*, so it holds only if the lookup returned the
        // properly adjusted pointer.
        EXPECT_EQ(headPart->GetGameObject().GetComponent<Wearable>(), helmet);
        EXPECT_EQ(bodyPart->GetGameObject().GetComponent<Wearable>(), nullptr);
        // Head and Helmet count; the Transform is a component but not a Behaviour.
        EXPECT_EQ(headPart->GetGameObject().GetComponents<Behaviour>().size(), 2u);
        EXPECT_EQ(Object::FindObjectsOfType<Head>().size(), 1u);
    }
}

}  // namespace
}  // namespace dv
