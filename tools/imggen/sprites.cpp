// Small sprites, drawn as pixel grids: one character per pixel, a palette per sprite.

#include "art.h"

namespace {

canvas heroImpl(bool facingLeft) {
    // The body is 30 characters wide, shaded for light from the upper left: a white edge on the
    // top and left, cream fill, and stone tones 's', 'm' and 'd' darkening toward the right and
    // bottom. The 's' wedge widens near the bottom right corner. Being static, these strings are
    // built once and shared by every call.
    static const std::vector<std::string> body = {
        "..kkkkkkkkkkkkkkkkkkkkkkkkkk..", //
        ".kWWWWWWWWWWWWWWWWWWWWWWWWWmk.", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWcccccccccccccccccccccccssmdk", //
        "kWccccccccccccccccccccccsssmdk", //
        "kWcccccccccccccccccccccssssmdk", //
        "kWccccccccccccccccccccsssssmdk", //
        "kWcccccccccccccccccccssssssmdk", //
        "kWsssssssssssssssssssssssssmdk", //
        "kWsssssssssssssssssssssssssmdk", //
        "kmmmmmmmmmmmmmmmmmmmmmmmmmmmdk", //
        ".kddddddddddddddddddddddddddk.", //
        "..kkkkkkkkkkkkkkkkkkkkkkkkkk..", //
    };
    // Facing left; the right-facing hero mirrors these features but keeps the body lit from
    // the upper left.
    static const std::vector<std::string> face = {
        "..............................", //
        "..............................", //
        "..............................", //
        "..............................", //
        "..............................", //
        "..............................", //
        "..............................", //
        "..............................", //
        "......e......e................", //
        ".....ege....ege...............", //
        ".....eee....eee...............", //
        ".....eee....eee...............", //
        ".....eee....eee...............", //
        "......e......e................", //
        "..............................", //
        "...rr..........rr.............", //
        "........e..e..................", //
        ".........ee...................", //
        ".....................yyy......", //
        ".yyyyyyyyyyyyyyyyyyyyyyyyyyyy.", //
        ".aaaaaaaaaaaaaaaaaaaaaaaaaaaa.", //
        ".oooooooooooooooooooooooooooo.", //
        ".....................aoa......", //
        "......................aao.....", //
        ".......................aao....", //
        "........................oao...", //
        "..........................o...", //
        "..............................", //
        "..............................", //
        "..............................", //
    };
    // One map serves both grids. 'e' and 'k' both give ink and 'g' gives white, so the face's eyes
    // and highlights match the body's outline and edge.
    const std::map<char, rgba> colours = {
        {'k', pal::ink},    {'W', pal::white},  {'c', pal::cream}, {'s', pal::stone6},
        {'m', pal::stone5}, {'d', pal::stone4}, {'e', pal::ink},   {'g', pal::white},
        {'r', pal::rose},   {'y', pal::gold},   {'a', pal::amber}, {'o', pal::ember},
    };
    // Body and face become separate canvases so that only the face can be mirrored; the body is
    // used unmirrored in both directions.
    canvas c = fromGrid(body, colours);
    canvas f = fromGrid(face, colours);
    // Both canvases come from grids of the same 30-character width and are placed at (0, 0), so
    // the features line up with the body whether or not they are mirrored.
    c.draw(facingLeft ? f : mirrored(f), 0, 0);
    return c;
}

// This goes through the public heroSprite rather than heroImpl, so the exported files and any
// other caller of heroSprite get the same picture.
canvas heroLeft() {
    return heroSprite(true);
}
canvas heroRight() {
    return heroSprite(false);
}

// The creeper: a walking seed pod, 16 x 32, whose head's top is the image's top row. The
// glowing crack down its belly says what it will do.
canvas creeper() {
    // The 'o' and 'a' pixels in row 9 and from row 16 down are the amber and gold glow. The crack
    // climbs the belly as a line of those two colours between the lit 'g' half and the shadowed
    // 'm' and 'd' half.
    static const std::vector<std::string> grid = {
        "....kkkkkkkk....", //
        "...kllygggggk...", //
        "..klyylgggggmk..", //
        ".klyllgggggmmmk.", //
        ".kylllgggggmmmk.", //
        ".kylllgggggmmmk.", //
        "kllllgggggmmmmmk", //
        "kllllgggggmmmmmk", //
        "klllkkkggkkkmmmk", //
        "kllloakggkaommdk", //
        "klllgkgggmkmmmdk", //
        "klllgggggmmmmmdk", //
        "kllgggggmmmmmddk", //
        "kllggkgkmkmmmddk", //
        "kllgggkgkmkmmddk", //
        "kllgggggmmmmmddk", //
        "klggggggommmdddk", //
        "klgggggommmddddk", //
        "kgggggggammddddk", //
        "kggggggomommdddk", //
        "kgggggggmmoddddk", //
        "kgggggggammddddk", //
        "kggggmmmommddddk", //
        ".kgggmmmmoddddk.", //
        "..kggmmmmmdddk..", //
        "...kmmmmmdddk...", //
        "....kmmmmddk....", //
        ".....kkkkkk.....", //
        "....kdk..kdk....", //
        "....kdk..kdk....", //
        "...kgmdk.kgmdk..", //
        "...kkkkk.kkkkk..", //
    };
    // Each letter used in the grid except '.' has an entry here. The moss tones run lit to dark as
    // 'y', 'l', 'g', 'm' and 'd', matching left-to-right shading.
    return fromGrid(grid, {{'k', pal::ink},
                           {'y', pal::leaf},
                           {'l', pal::moss3},
                           {'g', pal::moss2},
                           {'m', pal::moss1},
                           {'d', pal::moss0},
                           {'a', pal::gold},
                           {'o', pal::amber}});
}

// The arrow: tip at the middle of the right edge, (24, 8), pointing along +x.
canvas arrow() {
    // Rows 7 and 8 are the two-pixel shaft: 'b' above 'B' for the wood, and '5' above '3' where it
    // meets the stone head. Both rows reach column 23, the tip. The fletching's rose top and red
    // bottom, and the head's lighter upper and darker lower stones, keep the light coming from
    // above.
    static const std::vector<std::string> grid = {
        "........................", //
        "........................", //
        "........................", //
        ".kk.............kk......", //
        "kffkk..........k66kk....", //
        "kffffkkk.......k6666kk..", //
        "kfffffffkkkkkkkk666666kk", //
        ".kbbbbbbbbbbbbbb55555555", //
        ".kBBBBBBBBBBBBBB33333333", //
        "kFFFFFFFkkkkkkkk222222kk", //
        "kFFFFkkk.......k2222kk..", //
        "kFFkk..........k22kk....", //
        ".kk.............kk......", //
        "........................", //
        "........................", //
        "........................", //
    };
    return fromGrid(grid, {{'k', pal::ink},
                           {'f', pal::rose},
                           {'F', pal::red},
                           {'b', pal::bark4},
                           {'B', pal::bark2},
                           {'6', pal::stone6},
                           {'5', pal::stone5},
                           {'3', pal::stone3},
                           {'2', pal::stone2}});
}

// Buttons: one bezel, four states of the dome from dark to fully lit.
canvas button(int state) {
    // 'H', 'A', 'B' and 'C' form the dome, running from highlight at the upper left to shade at
    // the lower right. The stone digits form the bezel, '5' and '4' on the lit upper left and '3'
    // and '2' on the lower right.
    static const std::vector<std::string> grid = {
        ".......kk.......", //
        "....kkk55kkk....", //
        "...k55555444k...", //
        "..k555kkkk444k..", //
        ".k555kAAABk443k.", //
        ".k55kAAABBBk33k.", //
        ".k5kAAHHBBBCk3k.", //
        "k55kAAHBBBCCk33k", //
        "k55kABBBBCCCk22k", //
        ".k4kBBBBCCCCk2k.", //
        ".k44kBBCCCCk22k.", //
        ".k444kCCCCk222k.", //
        "..k443kkkk222k..", //
        "...k33332222k...", //
        "....kkk32kkk....", //
        ".......kk.......", //
    };
    // Holds one state's four dome colours, in the order of the grid letters 'H', 'A', 'B' and 'C'.
    struct dome {
        rgba h, a, b, c;
    };
    // The states run from unlit stone to full glow. For example, state 2 gives H = glow, A = gold,
    // B = amber and C = ember. State 1's 'B' is a half-and-half mix of ember and bark1, halfway
    // between its 'A' and 'C'.
    const dome domes[4] = {
        {pal::stone3, pal::stone2, pal::stone1, pal::stone0},
        {pal::amber, pal::ember, mix(pal::ember, pal::bark1, 0.5f), pal::bark1},
        {pal::glow, pal::gold, pal::amber, pal::ember},
        {pal::white, pal::cream, pal::glow, pal::gold},
    };
    // state indexes a four-entry array directly, so it must be 0 to 3. button1 to button4 pass
    // exactly those values.
    const dome& d = domes[state];
    // Only the dome letters vary with state; the ink outline and stone bezel entries are the same
    // for all four buttons.
    return fromGrid(grid, {{'k', pal::ink},
                           {'2', pal::stone2},
                           {'3', pal::stone3},
                           {'4', pal::stone4},
                           {'5', pal::stone5},
                           {'H', d.h},
                           {'A', d.a},
                           {'B', d.b},
                           {'C', d.c}});
}

canvas button1() {
    return button(0);
}
canvas button2() {
    return button(1);
}
canvas button3() {
    return button(2);
}
canvas button4() {
    return button(3);
}

canvas coeur() {
    // The heart is a 14-by-14 grid with a blank border row and column on every side. A white pixel
    // and rose pixels light its upper-left lobe, and wine fills the lower-right edge as shadow.
    static const std::vector<std::string> grid = {
        "..............", //
        "..kkkk..kkkk..", //
        ".kWhrrkkrrrrk.", //
        "khhrrrrrrrrrwk", //
        "khrrrrrrrrrrwk", //
        "krrrrrrrrrrwwk", //
        "krrrrrrrrrwwwk", //
        ".krrrrrrrwwwk.", //
        "..krrrrrwwwk..", //
        "...krrrwwwk...", //
        "....krwwwk....", //
        ".....kwwk.....", //
        "......kk......", //
        "..............", //
    };
    return fromGrid(
        grid,
        {{'k', pal::ink}, {'W', pal::white}, {'h', pal::rose}, {'r', pal::red}, {'w', pal::wine}});
}

} // namespace

// heroSprite is the file's only entry point besides spriteArt; heroLeft and heroRight also reach
// heroImpl through it.
canvas heroSprite(bool facingLeft) {
    return heroImpl(facingLeft);
}

std::vector<artwork> spriteArt() {
    // Each entry pairs an output image path with the function that draws it. The four buttons
    // share one grid and differ only in the state each wrapper passes.
    return {
        {"img/img_hero_left.png", heroLeft}, {"img/img_hero_right.png", heroRight},
        {"img/img_creeper.png", creeper},    {"img/img_arrow.png", arrow},
        {"img/img_button1.png", button1},    {"img/img_button2.png", button2},
        {"img/img_button3.png", button3},    {"img/img_button4.png", button4},
        {"img/img_coeur.png", coeur},
    };
}
