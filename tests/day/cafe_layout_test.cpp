// Café 0's real scenes laid out on every window shape, and on a window resized while the day
// runs: the kitchen, the counter, three seated customers (a VIP among them) with the tallest
// orders the café's configuration makes, their bubbles and bars, and the top bar are on screen,
// nothing is under the top bar, the bubbles hold their orders, the customers never cover one
// another's bubble or bar, and the room covers the whole screen.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Game.h"
#include "day/customers/Hero.h"
#include "day/generation/HeroesGenerator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/Screen.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"
#include "support/RealCafeFixture.h"

namespace {

// A rectangle on the screen, pixels, y down.
struct Box {
  float left, top, right, bottom;

  bool Within(const Box& outer, float slack = 0.5f) const {
    return left >= outer.left - slack && right <= outer.right + slack && top >= outer.top - slack &&
           bottom <= outer.bottom + slack;
  }
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  static Box Around(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
  }
};

std::ostream& operator<<(std::ostream& os, const Box& box) {
  return os << "[" << box.left << ", " << box.right << "] x [" << box.top << ", " << box.bottom << "]";
}

Box OnScreen(const engine::WorldRect& world) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Vec3 low = camera->WorldToScreenPoint({world.min().x, world.min().y, 0.f});
  const engine::Vec3 high = camera->WorldToScreenPoint({world.max().x, world.max().y, 0.f});
  return {low.x, high.y, high.x, low.y};
}

Box OnScreen(const engine::ScreenRect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

// What the pictures of an object and everything beneath it cover (visible ones: invisible touch
// areas do not count).
std::optional<Box> PicturesOf(const engine::GameObject& object) {
  std::optional<Box> box;
  for (const auto* render : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (render->sprite == nullptr || render->color.a <= 0.f) continue;
    const Box one = OnScreen(render->Bounds());
    box = box ? Box::Around(*box, one) : one;
  }
  return box;
}

struct Shape {
  int width, height;
};

std::string Name(const Shape& shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }

// 4:3, 16:9, 21:9, wider still (8:3), a near-square window, a small one, and the smallest.
const Shape kShapes[] = {{1024, 768}, {1280, 720}, {2560, 1080}, {1600, 600},
                         {1000, 960}, {800, 480},  {320, 180}};

class CafeLayoutTest : public RealCafeTest, public ::testing::WithParamInterface<CafeVariant> {
 protected:
  static constexpr int kLevel = 45;

  void PrepareCafe(RestaurantData& cafe) override {
    cafe.Level = kLevel;
    cafe.DayNumber = kLevel + 5;
    cafe.TutorialDay = true;
    // The tallest orders the café makes: every optional filling, two dishes at once.
    ConfigGame config = Game::Config();
    for (ConfigHero* who : {&config.Restaurants[0].Levels[kLevel].Client, &config.Restaurants[0].Levels[kLevel].Vip}) {
      who->FirstF = who->SecondF = 1.f;
      who->MinOrderSize = who->MaxOrderSize = 3;
    }
    Game::SetConfigForTests(config);
  }

  // Into the day, with the generator's own arrivals stopped; then a customer on every spot, the
  // one on the middle spot a VIP, all seated with their bubbles fully popped up.
  void SeatEveryone() {
    Boot(GetParam());
    StepSeconds(1.5f);
    TapWidget(*Object("/Windows/Start Day Window/ViewMark/Play"));
    generator = Get<HeroesGenerator>("/Day/Customers");
    ASSERT_NE(generator, nullptr);
    generator->StopAllRoutines();
    for (size_t i = 0; i < generator->_standPositions.size(); ++i) {
      Hero* hero = engine::Instantiate(generator->_heroTemplates[i].get(), generator->_standPositions[i].get());
      hero->IsVip = i == 1;
      heroes.emplace_back(hero);
    }
    StepSeconds(4.f);
    for (const auto& hero : heroes) {
      ASSERT_TRUE(hero);
      ASSERT_EQ(hero->_state, Hero::HeroState::Wait);
      ASSERT_EQ(hero->Order().size(), 2u) << "two dishes shown";
    }
  }

  Box TopBar() const { return OnScreen(Get<engine::RectTransform>("/Day Screen/Frame")->screenRect()); }

  // Everything the brief of the layout asks for, on the screen as it is now.
  void ExpectLaidOut() {
    const Box screen{0.f, 0.f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const Box bar = TopBar();
    EXPECT_TRUE(bar.Within(screen)) << "the top bar " << bar;
    const Box below{0.f, bar.bottom, screen.right, screen.bottom};

    // Every station, storage and plate of the kitchen, whole.
    for (engine::GameObject* part : Object("/Kitchen")->children()) {
      const std::optional<Box> seen = PicturesOf(*part);
      if (!seen || !part->activeInHierarchy()) continue;
      EXPECT_TRUE(seen->Within(below)) << part->path() << " " << *seen << " is not all on screen below " << bar.bottom;
    }

    std::vector<Box> customers, bubbles, bars;
    for (const auto& hero : heroes) {
      const std::string who = hero->gameObject()->path();
      const std::optional<Box> body = PicturesOf(*hero->gameObject());
      ASSERT_TRUE(body);
      EXPECT_TRUE(body->Within(below)) << who << " " << *body << " (with its bubble, mood and crown)";
      customers.push_back(*body);

      const engine::GameObject* bubbleObject = hero->_viewPlace->parent();
      const Box bubble = OnScreen(bubbleObject->GetComponent<engine::SpriteRenderer>()->Bounds());
      bubbles.push_back(bubble);
      for (const auto& dish : hero->Order()) {
        const std::optional<Box> picture = PicturesOf(*dish->gameObject());
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->Within(bubble)) << who << ": " << dish->gameObject()->name() << " " << *picture
                                             << " sticks out of the bubble " << bubble;
        // Shrunk to fit, not to nothing: a picture fills its slot's height or width nearly
        // (a slot is 1.22 bubble units high at most, 1.28 wide).
        const float unit = (bubble.bottom - bubble.top) / 2.8f;
        EXPECT_TRUE(picture->bottom - picture->top > 0.9f * unit || picture->right - picture->left > 1.2f * unit)
            << who << ": " << dish->gameObject()->name() << " " << *picture << " is too small";
      }
      ASSERT_TRUE(hero->_progressBar);
      const Box patience = OnScreen(hero->_progressBar->GetComponent<engine::RectTransform>()->screenRect());
      EXPECT_TRUE(patience.Within(below)) << who << "'s bar " << patience;
      bars.push_back(patience);
    }
    for (size_t i = 0; i < heroes.size(); ++i)
      for (size_t j = 0; j < heroes.size(); ++j) {
        if (i == j) continue;
        EXPECT_FALSE(customers[j].Overlaps(bubbles[i])) << "customer " << j << " covers the bubble of " << i;
        EXPECT_FALSE(customers[j].Overlaps(bars[i])) << "customer " << j << " covers the bar of " << i;
      }

    // The room, its wall and the counter (wider than any screen, it runs out at both sides and
    // below) leave no bare screen, and the counter's top lies below the customers' tables.
    const std::optional<Box> room = PicturesOf(*Object("/Room"));
    const std::optional<Box> counter = PicturesOf(*Object("/Counter"));
    ASSERT_TRUE(room && counter);
    const Box backdrop = Box::Around(*room, *counter);
    EXPECT_TRUE(screen.Within(backdrop, 0.f)) << "the room " << *room << " and the counter " << *counter;
    EXPECT_LE(room->top, screen.top);
    EXPECT_GE(counter->bottom, screen.bottom);
  }

  HeroesGenerator* generator = nullptr;
  std::vector<engine::Ref<Hero>> heroes;
};

TEST_P(CafeLayoutTest, EveryWindowShapeShowsTheWholeCafeAndNothingUnderTheTopBar) {
  ASSERT_NO_FATAL_FAILURE(SeatEveryone());
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(Name(shape));
    engine::Screen::SetSize(shape.width, shape.height);
    Step();
    ExpectLaidOut();
  }
}

// A running window goes from 1600x600 to 1100x800 (as a player found it cropped); the next frame is laid out
// anew, the bars with it.
TEST_P(CafeLayoutTest, AResizedWindowIsLaidOutAgainInTheNextFrame) {
  ASSERT_NO_FATAL_FAILURE(SeatEveryone());
  engine::Screen::SetSize(1600, 600);
  Step();
  ExpectLaidOut();
  const float before = engine::Camera::main()->orthographicSize;
  engine::Screen::SetSize(1100, 800);
  Step();
  EXPECT_NE(engine::Camera::main()->orthographicSize, before);
  ExpectLaidOut();
  // Minimised (no size at all) and back: the layout it had, then the restored one.
  engine::Screen::SetSize(0, 0);
  StepSeconds(0.5f);
  ExpectLaidOut();
  engine::Screen::SetSize(1280, 720);
  Step();
  ExpectLaidOut();
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ::testing::IsEmpty());
}

// Walking in or out, a customer is drawn behind the seated ones: the sorting group that holds
// each customer's pictures (its order's too) sorts it on its layer as one.
TEST_P(CafeLayoutTest, ACustomerWalkingInOrOutPassesBehindTheSeatedOnes) {
  ASSERT_NO_FATAL_FAILURE(SeatEveryone());
  Hero* leaving = heroes[2].get();
  leaving->SetState(Hero::HeroState::Exit);
  Hero* coming = engine::Instantiate(generator->_heroTemplates[4].get(), generator->_standPositions[2].get());
  coming->IsVip = true;
  Step(30);
  ASSERT_EQ(coming->_state, Hero::HeroState::Enter);
  const auto layer = [](const Hero* hero) {
    return engine::SortingLayers::IndexOf(hero->_sortingGroup->sortingLayerName);
  };
  for (const Hero* walker : {leaving, coming})
    for (int i : {0, 1}) EXPECT_LT(layer(walker), layer(heroes[i].get())) << walker->gameObject()->path();
  // The VIP walks past the seated customers from the right: its glow and crown too.
  for (const auto* render : coming->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    EXPECT_EQ(render->sortingLayerName, "MoveHeroes") << render->gameObject()->path();
}

// Before the day: the closed curtain, the shadow behind windows and every window's frame cover
// the whole screen, and every window's panel is whole on it.
TEST_P(CafeLayoutTest, TheCurtainTheShadowAndEveryWindowCoverTheScreen) {
  Boot(GetParam());
  StepSeconds(0.5f);
  ASSERT_EQ(Get<engine::Animator>("/Curtain/Drapes")->CurrentState(), "Closed");
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(Name(shape));
    engine::Screen::SetSize(shape.width, shape.height);
    Step();
    const Box screen{0.f, 0.f, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    const auto rect = [](const std::string& path) {
      return OnScreen(Get<engine::RectTransform>(path)->screenRect());
    };
    const Box left = rect("/Curtain/Drapes/Left"), right = rect("/Curtain/Drapes/Right");
    EXPECT_TRUE(screen.Within(Box::Around(left, right), 0.f)) << left << " " << right;
    EXPECT_GE(left.right, right.left) << "the halves meet";
    EXPECT_TRUE(screen.Within(rect("/Shadow/Dim"), 0.f));
    for (engine::GameObject* window : Object("/Windows")->children()) {
      const std::string path = window->path();
      EXPECT_TRUE(screen.Within(rect(path), 0.f)) << path;
      for (engine::GameObject* part : Object(path + "/ViewMark")->children()) {
        if (part->GetComponent<engine::RectTransform>() == nullptr || part->name() == "Confetti") continue;
        EXPECT_TRUE(rect(part->path()).Within(screen)) << part->path() << " " << rect(part->path());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CafeLayoutTest, ::testing::Values(kWide, kNarrow),
                         [](const ::testing::TestParamInfo<CafeVariant>& info) { return std::string(info.param.scene); });

}  // namespace
