#include "level_harness.h"
#include "shell/ressources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

namespace {

// A level holding one scripted sequence and the given heroes, stepped by its phase alone.
struct staged {
    explicit staged(int type, std::vector<sf::Vector2f> at = {}) {
        lvl.specials.emplace_back(type);
        for (const sf::Vector2f& p : at) {
            lvl.heroes.emplace_back(p.x, p.y);
            ++lvl.heroCount;
        }
    }
    special& seq() { return lvl.specials.front(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            lvl.effectsPlayed.clear(); // as a whole step does first
            lvl.stepSpecials();
        }
    }
    level lvl;
};

TEST(IntoTheLight, CountsOnlyStrictlyWithinFortyPixels) {
    struct Case {
        float x, y;
        bool counts;
    } cases[] = {
        {768 - 39, 416, true},
        {768 - 40, 416, false},
        {768 + 40, 416, false},
        {768, 416 + 39, true},
        {768, 416 - 40, false},
        {768 - 24, 416 + 31, true},
        {768 - 24, 416 + 32, false}, // 24^2 + 32^2 = 1600
        {768.9f, 416.9f, true},      // truncated to whole pixels first
        // Fallen far out of the level: the squared distance wraps to 0 in 32 bits.
        {768, 416 + 65536, false},
        {-70000, 416, false},
        {3e9f, -3e9f, false},
    };
    for (const Case& c : cases) {
        staged s(specialType::intoTheLight, {{c.x, c.y}});
        s.frames(1);
        EXPECT_EQ(s.seq().values[0], c.counts ? 1 : 0) << c.x << ", " << c.y;
    }
}

TEST(IntoTheLight, SpeaksAfterAHundredFramesThenShrinksTheHeroAndWins) {
    staged s(specialType::intoTheLight, {{760, 418}});
    s.frames(100);
    EXPECT_TRUE(s.lvl.textpopupRequests.empty());
    // Stepping away lets the count run down one per frame; coming back resumes it.
    s.lvl.heroes[0].setPosition(600, 418);
    s.frames(3);
    EXPECT_EQ(s.seq().values[0], 97);
    s.lvl.heroes[0].setPosition(760, 418);
    s.frames(3);
    EXPECT_TRUE(s.lvl.textpopupRequests.empty());
    s.frames(1);
    // The box is opened by the drawing pass, over the frame being drawn.
    EXPECT_EQ(s.lvl.textpopupRequests, std::vector<int>{2});
    EXPECT_EQ(s.seq().values[1], 1);
    s.frames(14);
    EXPECT_EQ(s.lvl.heroes[0].sprite.getScale().x, 1.f) << "a pause before it shrinks";
    s.frames(1);
    EXPECT_FLOAT_EQ(s.lvl.heroes[0].sprite.getScale().x, 0.98f);
    EXPECT_FLOAT_EQ(s.lvl.heroes[0].x, 762) << "drawn towards the light by a quarter";
    EXPECT_FLOAT_EQ(s.lvl.heroes[0].rect.y2, 418 + (98 * 24 + 240) / 110.f);
    s.frames(71);
    EXPECT_FALSE(s.lvl.completed);
    s.frames(1);
    EXPECT_TRUE(s.lvl.completed) << "73 frames after the shrinking began";
    EXPECT_FLOAT_EQ(s.lvl.heroes[0].sprite.getScale().x, 0.02f);
}

TEST(ScriptedHeroes, DoNothingWithoutAHero) {
    for (int type : {specialType::intoTheLight, specialType::growBack}) {
        staged s(type);
        const std::vector<int> before = s.seq().values;
        s.frames(5);
        EXPECT_EQ(s.seq().values, before) << type;
    }
}

TEST(GrowBack, EasesFromFourTimesDownTo104Percent) {
    staged s(specialType::growBack, {{100, 100}});
    const float expected[] = {4.f, 3.7f, 3.43f, 3.19f};
    for (float scale : expected) {
        s.frames(1);
        EXPECT_FLOAT_EQ(s.lvl.heroes[0].sprite.getScale().x, scale);
        EXPECT_FLOAT_EQ(s.lvl.heroes[0].sprite.getScale().y, scale);
    }
    s.frames(34);
    EXPECT_FLOAT_EQ(s.lvl.heroes[0].sprite.getScale().x, 1.05f);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.lvl.heroes[0].sprite.getScale().x, 1.04f) << "39th frame";
    s.frames(100);
    EXPECT_FLOAT_EQ(s.lvl.heroes[0].sprite.getScale().x, 1.04f);
}

TEST(Wind, BlowsTwelveStreaksAFrameOverTheTwoBands) {
    staged s(specialType::wind);
    s.frames(1);
    ASSERT_EQ(s.lvl.particules.size(), 12u);
    int low = 0;
    for (const particule& p : s.lvl.particules) {
        const bool upper = p.x >= 112 && p.x < 288 && p.y >= 335 && p.y < 352;
        const bool lower = p.x >= 562 && p.x < 736 && p.y >= 466 && p.y < 480;
        EXPECT_TRUE(upper || lower) << p.x << ", " << p.y;
        low += lower;
    }
    EXPECT_EQ(low, 6);
}

TEST(RisingLights, SevenSwayingSourcesEveryFrame) {
    staged s(specialType::risingLights);
    s.frames(1);
    EXPECT_EQ(s.seq().values[0], 1);
    ASSERT_EQ(s.lvl.particules.size(), 7u);
    const particule& first = s.lvl.particules.back(); // created first, pushed to the front
    EXPECT_EQ(first.x, 334);
    EXPECT_EQ(first.y, 1184);
    EXPECT_EQ(first.frames, 60);
    EXPECT_NEAR(first.speedX, -2 * std::sin(1 / 15.0), 1e-6);
    // A quarter period later the sources have swayed 4 pixels right (trunc(4 sin(24/15)) = 3).
    s.frames(23);
    EXPECT_EQ(s.lvl.particules.front().x, 496 + 3);
    EXPECT_EQ(s.lvl.particules.size(), 7u * 24);
}

TEST(Drum, PullsHeroesAndBeatsFasterUntilItEndsTheLevel) {
    staged s(specialType::drum, {{305, 150}});
    std::vector<int> beats;
    int won = 0;
    for (int frame = 1; frame <= 700 && !won; ++frame) {
        s.frames(1);
        const std::vector<effect>& played = s.lvl.effectsPlayed;
        if (std::find(played.begin(), played.end(), effect::drum) != played.end())
            beats.push_back(frame);
        if (s.lvl.completed)
            won = frame;
        if (frame == 1) {
            EXPECT_FLOAT_EQ(s.lvl.heroes[0].x, 305 + 4 / 3.f);
            EXPECT_FLOAT_EQ(s.lvl.heroes[0].y, 150 + 10 / 3.f);
        }
    }
    ASSERT_GE(beats.size(), 5u);
    // 60, 54, 49 and 44 frames between beats, each beat frame included.
    EXPECT_EQ(std::vector<int>(beats.begin(), beats.begin() + 5),
              (std::vector<int>{1, 62, 117, 167, 212}));
    EXPECT_EQ(s.seq().values[0], 251);
    EXPECT_EQ(s.seq().values[2], 4);
    // The interval reaches 4 at the 23rd beat; the next frame ends the level.
    EXPECT_EQ(beats.size(), 23u);
    EXPECT_EQ(won, beats.back() + 1);
}

TEST(Drum, CountsEveryHeroOnItAndRunsOnAlone) {
    staged two(specialType::drum, {{305, 160}, {310, 170}});
    two.frames(50);
    EXPECT_EQ(two.seq().values[0], 100);
    two.frames(1);
    EXPECT_EQ(two.seq().values[0], 103) << "two heroes, then one more by itself";
    two.frames(49);
    EXPECT_EQ(two.seq().values[0], 250);
    two.frames(1);
    EXPECT_EQ(two.seq().values[0], 251) << "and no further";

    // Once above 100 the count goes on without a hero; below it, it waits.
    staged left(specialType::drum, {{305, 160}});
    left.frames(101);
    left.lvl.heroes.clear();
    left.frames(10);
    EXPECT_EQ(left.seq().values[0], 112);
    staged early(specialType::drum, {{305, 160}});
    early.frames(50);
    early.lvl.heroes.clear();
    early.frames(10);
    EXPECT_EQ(early.seq().values[0], 50);
}

// The fir's level in small: 24 launchers along a row, each at x = 100 i, and `buttons` buttons.
struct bossFight : staged {
    explicit bossFight(int buttons = 6, std::vector<sf::Vector2f> at = {})
        : staged(specialType::treeBoss, at) {
        for (int i = 0; i < 24; ++i)
            lvl.arrowLaunchers.emplace_back(100.f * i, 0.f, 270.f);
        for (int i = 0; i < buttons; ++i)
            lvl.boutons.emplace_back(40 * i, 200, 2);
    }
    void light(int count) {
        int n = 0;
        for (bouton& b : lvl.boutons)
            if (n++ < count)
                b.state = b.stateCount - 1;
    }
};

TEST(TreeBoss, WarnsThenFiresItsVolleysInOrder) {
    bossFight fight;
    fight.frames(20);
    EXPECT_TRUE(fight.lvl.sounds.empty());
    fight.frames(1);
    EXPECT_EQ(fight.lvl.sounds.size(), 1u) << "the first volley sounds in frame 21";
    fight.frames(29);
    EXPECT_TRUE(fight.lvl.arrows.empty());
    // Frame 51: launcher 0, then one every third frame in the first row's order.
    std::vector<float> fired;
    for (int frame = 51; frame <= 51 + 72 + 100 + 9; ++frame) {
        const std::size_t before = fight.lvl.arrows.size();
        fight.frames(1);
        if (fight.lvl.arrows.size() > before)
            fired.push_back(fight.lvl.arrows.front().x);
    }
    ASSERT_EQ(fired.size(), 24u + 4u);
    EXPECT_EQ(fired[0], 16.f) << "from the launcher's centre";
    EXPECT_EQ(fired[1], 116.f);
    EXPECT_EQ(fired[23], 2316.f);
    // After a pause of 100 frames the second volley runs backwards.
    EXPECT_EQ(fired[24], 2316.f);
    EXPECT_EQ(fired[25], 2216.f);
    EXPECT_EQ(fight.lvl.sounds.size(), 2u);
}

TEST(TreeBoss, MissingLaunchersFireNothing) {
    bossFight fight;
    fight.lvl.arrowLaunchers.resize(2, fight.lvl.arrowLaunchers.front());
    fight.frames(50 + 72);
    EXPECT_EQ(fight.lvl.arrows.size(), 2u);
}

TEST(TreeBoss, BurstsOnlyWithSixButtonsLitAndOnlyDuringAVolley) {
    bossFight five;
    five.light(5);
    five.frames(600);
    EXPECT_EQ(five.lvl.specials.size(), 1u);

    // Lit in the pause after the first volley: it waits for the next one.
    ensureWindow();
    initRessource(); // the burst reads the fir's pixels
    bossFight six;
    six.frames(130);
    six.light(6);
    six.frames(89);
    EXPECT_EQ(six.lvl.specials.size(), 1u);
    const std::size_t before = six.lvl.particules.size();
    six.frames(1);
    EXPECT_TRUE(six.lvl.specials.empty()) << "the pause ends in frame 220";
    EXPECT_GT(six.lvl.particules.size(), before + 500) << "the fir falls apart in specks";
}

TEST(TreeBoss, SeventhButtonHasNoFireButCounts) {
    bossFight fight(7);
    fight.light(7);
    fight.seq().values[0] = 40; // in a pause: no burst yet
    fight.frames(1);
    EXPECT_EQ(fight.lvl.particules.size(), 6u * 4u) << "four flames for each of six fires";
    fight.frames(40);
    EXPECT_TRUE(fight.lvl.specials.empty());

    // Six lit among seven, the unlit one first: the seventh counts towards the six.
    bossFight late(7);
    late.light(7);
    late.lvl.boutons.front().state = 0;
    late.frames(51);
    EXPECT_TRUE(late.lvl.specials.empty());
}

TEST(TreeBoss, RootsBurnOneHeroAFrameEvenAsTheFirBursts) {
    bossFight fight(6, {{100, 100}, {560, 420}, {600, 440}});
    fight.frames(1);
    EXPECT_EQ(fight.lvl.heroes[0].health, 7);
    EXPECT_EQ(fight.lvl.heroes[1].health, -1);
    EXPECT_EQ(fight.lvl.heroes[2].health, 7) << "only the first hero in the fire";

    bossFight bursting(6, {{560, 420}});
    bursting.lvl.specials.emplace_back(specialType::risingLights);
    bursting.light(6);
    bursting.seq().values[0] = 0;
    bursting.frames(1);
    ASSERT_EQ(bursting.lvl.specials.size(), 1u);
    EXPECT_EQ(bursting.lvl.heroes[0].health, -1);
    EXPECT_EQ(bursting.lvl.specials.front().values[0], 1) << "the next sequence still runs";
}

} // namespace
