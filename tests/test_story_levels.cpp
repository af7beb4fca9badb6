#include "level/parsing.h"
#include "level_harness.h"

#include <gtest/gtest.h>

namespace {

// The fixed places of the scripted sequences and text boxes, checked against the shipped levels.
level loaded(const std::string& name) {
    level l;
    l.loadFromFile("lvl/" + name);
    return l;
}

bool hasSpecial(const level& l, int type) {
    for (const special& s : l.specials)
        if (s.type == type)
            return true;
    return false;
}

// A wall whose top edge is at `top` and spans x from `left` to `right`.
bool floorUnder(const level& l, float left, float right, float top) {
    for (const block& b : l.blocks)
        if (b.rect.y1 == top && b.rect.x1 <= left && b.rect.x2 >= right)
            return true;
    return false;
}

bool insideWall(const level& l, float x, float y) {
    return l.collisionWithAllBlock(rectangle(x, x, y, y));
}

TEST(StoryLevels, ComeLastInTheListEndingWithTheEnding) {
    const std::vector<std::string> list = levelListLoader();
    ASSERT_GE(list.size(), 6u);
    EXPECT_EQ(list.front(), "lvl/Level1");
    const std::vector<std::string> tail(list.end() - 6, list.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"lvl/LevelArbre1", "lvl/LevelArbre2",
                                              "lvl/LevelArbreShaft", "lvl/LevelArbreBoss",
                                              "lvl/LevelArbreDrum", "lvl/LevelEnd"}));
}

TEST(StoryLevels, TheFirstLevelStartsInItsInstructions) {
    const level l = loaded("Level1");
    ASSERT_EQ(l.textpopups.size(), 1u);
    const rectangle zone = l.textpopups.front().zone;
    EXPECT_EQ(zone, rectangle(1408, 1536, 480, 32));
    ASSERT_FALSE(l.heroes.empty());
    EXPECT_TRUE(isCollision(zone, l.heroes.front().rect)) << "opens on the first frame";
    EXPECT_GT(l.finish.rect.x1, zone.x2) << "the route crosses the zone";
}

TEST(StoryLevels, ScriptedPlacesMeetTheirScenery) {
    {
        const level l = loaded("LevelArbre1");
        EXPECT_TRUE(hasSpecial(l, specialType::intoTheLight));
        EXPECT_TRUE(hasSpecial(l, specialType::wind));
        // The light at (768, 416): a hero standing on this floor is well within its reach.
        EXPECT_TRUE(floorUnder(l, 768, 797, 448));
        // The greeting on the ledge the hero starts on.
        ASSERT_EQ(l.textpopups.size(), 1u);
        EXPECT_TRUE(floorUnder(l, 320, 336, 256));
        // Wind over the vents: a floor right under each band.
        EXPECT_TRUE(floorUnder(l, 112, 287, 352));
        EXPECT_TRUE(floorUnder(l, 562, 735, 480));
    }
    {
        const level l = loaded("LevelArbre2");
        EXPECT_TRUE(hasSpecial(l, specialType::growBack));
        ASSERT_EQ(l.textpopups.size(), 1u);
        EXPECT_TRUE(floorUnder(l, 576, 608, 448)) << "the welcome on the way to the exit";
    }
    {
        // The rising lights start and rise in the open air of the shaft, most of them on a ledge.
        const level l = loaded("LevelArbreShaft");
        EXPECT_TRUE(hasSpecial(l, specialType::risingLights));
        const sf::Vector2i sources[] = {{334, 1184}, {526, 1120}, {346, 960}, {86, 864},
                                        {86, 544},   {304, 384},  {496, 928}};
        int onLedges = 0;
        int inTheOpen = 0;
        for (const sf::Vector2i& s : sources) {
            EXPECT_GT(s.y - 260, l.viewTop) << "the light rises inside the shaft";
            onLedges += floorUnder(l, s.x, s.x + 16, s.y);
            inTheOpen += !insideWall(l, s.x + 16.f, s.y - 1.f);
        }
        EXPECT_EQ(onLedges, 5);
        EXPECT_EQ(inTheOpen, 7);
        // The middle light climbs 220 px (2 a frame for 110 frames), swaying about 16 px each
        // side: the middle ledges stand clear of its whole column.
        EXPECT_FALSE(l.collisionWithAllBlock(rectangle(330, 362, 959, 960 - 220)));
    }
    {
        const level l = loaded("LevelArbreBoss");
        EXPECT_TRUE(hasSpecial(l, specialType::treeBoss));
        EXPECT_EQ(l.arrowLaunchers.size(), 24u);
        EXPECT_EQ(l.boutons.size(), 6u);
        // The exit lies inside the burning roots: reachable only once the fir has burst.
        const rectangle fire(540, 640, 480, 380);
        EXPECT_GT(l.finish.rect.x1, fire.x1 + 30);
        EXPECT_LE(l.finish.rect.x2, fire.x2);
        EXPECT_GE(l.finish.rect.y1, fire.y1);
        // Every button is outside the fire and within a jump of a floor below it: a hero standing
        // there (30 high) reaches 89 px higher.
        for (const bouton& b : l.boutons) {
            EXPECT_LT(b.rect.x2 + 29, fire.x1) << b.rect.x1;
            bool reached = false;
            for (float top = b.rect.y2 + 1; top <= b.rect.y1 + 30 + 89; ++top)
                reached = reached || floorUnder(l, b.rect.x1, b.rect.x2, top);
            EXPECT_TRUE(reached) << b.rect.x1;
        }
    }
    {
        const level l = loaded("LevelArbreDrum");
        EXPECT_TRUE(hasSpecial(l, specialType::drum));
        EXPECT_TRUE(floorUnder(l, 309, 338, 190)) << "the hero rests on the pull point";
    }
    {
        const level l = loaded("LevelEnd");
        EXPECT_TRUE(hasSpecial(l, specialType::ending));
        // One fixed screen: the credits at x 320 and the panel's lines from y 30 are in view,
        // and so is the crown of the great tree drawn at (700, 348).
        EXPECT_EQ(l.viewLeft, 320);
        EXPECT_EQ(l.viewTop, 0);
        EXPECT_EQ(l.viewRight, 960);
        EXPECT_EQ(l.viewBottom, 480);
        // Heroes are drawn after the ending: the hero stands right of the panel (its picture
        // ends at x 731) and of the credits, and a wall keeps it there.
        ASSERT_EQ(l.heroes.size(), 1u);
        const float heroLeft = l.heroes[0].rect.x1;
        EXPECT_GT(heroLeft, 731);
        EXPECT_TRUE(l.collisionWithAllBlock(rectangle(731, heroLeft - 1, 430, 430)));
    }
    // Levels that a sequence wins keep their exit unset, at (0, 0), out of reach inside a wall.
    for (const char* name : {"LevelArbre1", "LevelArbreDrum", "LevelEnd"}) {
        const level l = loaded(name);
        EXPECT_EQ(l.finish.rect, rectangle(0, 0, 0, 0)) << name;
        EXPECT_TRUE(insideWall(l, 0, 0)) << name;
    }
}

} // namespace
