/*
 * Assembles the painter: the canvas and the game object come first, then the colours are read, and
 * the screens are created under one root that ends up inactive. The helpers store what they make
 * in PainterGame's fields, and the tools call PainterGame's methods, so the game object has to
 * exist before the first screen. The colour rows are not filled here. Each gets a grid and a
 * swatch template, and the loader maker from the placement adds the component that fills it.
 */
#include "paint_photo/painter_scene.h"

#include <string>

#include "core/ui_kit.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/render/material.h"
#include "engine/render/shader_names.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "paint_photo/canvas_painter.h"
#include "paint_photo/paint_photo_outside.h"
#include "paint_photo/painter_colours.h"
#include "paint_photo/painter_game.h"
#include "paint_photo/palette_wheel.h"
#include "paint_photo/picture_manager.h"

namespace paint_photo {
namespace {

using engine::Object;

constexpr int kPainterPanelDepth = 45;
constexpr glm::vec4 kWhite{1};

// The anchor `relative` is a fraction of the safe area with y upwards, and `offset` is added to it
// in UI units: {0.5, 1} with {0, -190} lies 190 below the middle of the top edge. Plain panels and
// cards share one depth.
Object* AddPanel(Object& parent, const std::string& name, glm::vec2 size, glm::vec2 relative,
                 glm::vec2 offset) {
    Object* o = parent.CreateChild(name);
    auto* panel = o->AddComponent<engine::UIPanel>();
    panel->panelDepth = kPainterPanelDepth;
    panel->size = size;
    core::PinToSafeArea(*panel, relative, offset);
    return o;
}

// The handler holds a plain reference to the game and a copy of the method pointer, so the game
// must live for as long as the button can be pressed.
engine::Button* AddTool(Object& parent, PainterGame& game, const std::string& name,
                        const char* colour, glm::vec2 at, glm::vec2 size, const char* key,
                        const char* caption, void (PainterGame::*press)()) {
    engine::Button* b = core::AddButton(parent, name, colour, at, size, 1);
    core::AddCaption(*b, outside::Text(key, caption));
    core::OnClick(*b, game, [&game, press] { (game.*press)(); });
    return b;
}

// A rounded swatch of the colour that takes touches.
engine::Button* AddSwatch(engine::World& world, Object& parent, const std::string& name,
                          glm::vec2 at, float size, glm::vec4 colour) {
    // The rim is 8 units larger than the swatch, so 4 units show on each side, and its depth of 1
    // keeps it behind the button at depth 2.
    core::AddPicture(parent, name + "Rim", "panel_dark", at, glm::vec2(size + 8), 1);
    return core::AddButton(parent, name, core::UiPicture(world, "panel"), at, glm::vec2(size), 2,
                           colour);
}

void BuildPlainPalette(engine::World& world, Object& root, PainterGame& game,
                       const PainterColours& colours) {
    Object* top = AddPanel(root, "PlainPalette", {700, 190}, {0.5f, 1}, {0, -190});
    core::AddPicture(*top, "Back", "panel_dark", {0, 0}, {700, 190}, 0);
    // Ten swatches are all that fit. Their centres run from -306 in steps of 68 to 306, and with
    // the 64-wide rims they end at 338, inside the panel's half width of 350. An eleventh would be
    // centred at 374, so further colours are left out.
    for (size_t i = 0; i < colours.plain.size() && i < 10; ++i) {
        const glm::vec2 at(-306 + 68 * static_cast<float>(i), 42);
        engine::Button* swatch =
            AddSwatch(world, *top, "Colour_" + std::to_string(i), at, 56, colours.plain[i]);
        // The colour is copied into a component on the swatch itself, so the button still knows it
        // after the loaded palette is gone.
        auto* value = swatch->gameObject().AddComponent<ColorValue>();
        value->color = colours.plain[i];
        core::OnClick(*swatch, *value, [value] { value->OnPress(); });
    }
    // The five tools are 124 wide with centres 138 apart, which leaves gaps of 14. The outer ones
    // end at 338 on either side, flush with the rims of the swatches above.
    const float y = -44;
    AddTool(*top, game, "BtnCircle", "button_pink", {-276, y}, {124, 72}, "Painter_Circle",
            "Colours", &PainterGame::ShowColorCircle);
    AddTool(*top, game, "BtnWidth", "button_blue", {-138, y}, {124, 72}, "Painter_Width", "Width",
            &PainterGame::ShowWidthSlider);
    AddTool(*top, game, "BtnFill", "button_orange", {0, y}, {124, 72}, "Painter_Fill", "Fill",
            &PainterGame::BtnFill);
    AddTool(*top, game, "BtnUndo", "button_grey", {138, y}, {124, 72}, "Painter_Undo", "Undo",
            &PainterGame::BtnUndo);
    AddTool(*top, game, "BtnCapture", "button_green", {276, y}, {124, 72}, "Painter_Capture",
            "Save", &PainterGame::CapturePicture);
    // The brush starts with the first plain colour. This needs game.painter, which BuildPainter
    // sets before it calls this function; with an empty palette the canvas painter keeps the
    // colour it has.
    game.mode3_simpleColors = top;
    if (!colours.plain.empty() && game.painter)
        game.painter->SetPaintColor(colours.plain.front(), ColorValue::kAlpha);

    // The palette button has a panel of its own beside the palette, not inside it, so it can stay
    // on screen while the palette is hidden.
    Object* draw = AddPanel(root, "BtnDrawUI", {150, 80}, {0, 1}, {90, -330});
    AddTool(*draw, game, "BtnDrawing", "button_pink", {0, 0}, {150, 80}, "Painter_Palette",
            "Palette", &PainterGame::BtnDrawing);
    game.btnDrawUI = draw;
}

// A card over the screen with a close button, hidden until opened.
Object* AddCard(Object& root, PainterGame& game, const std::string& name, glm::vec2 size,
                void (PainterGame::*close)()) {
    Object* card = AddPanel(root, name, size, {0.5f, 0.5f}, {0, 120});
    card->GetComponent<engine::UIPanel>()->modal = true;
    core::AddPicture(*card, "Card", "panel", {0, 0}, size, 0);
    // The button's centre is 44 in from the card's right and top edges. At 72 across it leaves a
    // margin of 8, whatever the card's size.
    core::OnClick(*core::AddButton(*card, "Close", "icon_close", {size.x / 2 - 44, size.y / 2 - 44},
                                   {72, 72}, 1),
                  game, [&game, close] { (game.*close)(); });
    card->SetActive(false);
    return card;
}

void BuildPickers(engine::World& world, Object& root, PainterGame& game) {
    Object* circle = AddCard(root, game, "ColorCircle", {560, 520}, &PainterGame::CloseColorCircle);
    engine::SpriteWidget* wheel =
        core::AddPicture(*circle, "Wheel", "color_wheel", {-50, -20}, {360, 360}, 1);
    // PaletteWheel goes on the picture's own object because PickAt looks for the widget there and
    // measures the touch against its rectangle.
    wheel->gameObject().AddComponent<engine::HitArea>();
    auto* picker = wheel->gameObject().AddComponent<PaletteWheel>();
    // Without the texture PickAt returns false for each touch, so a missing picture leaves a wheel
    // that picks nothing.
    if (auto sprite = core::UiPicture(world, "color_wheel"))
        picker->wheelTexture = sprite->texture();
    picker->colorIcon = core::AddPicture(*circle, "Picked", core::UiPicture(world, "panel"),
                                         {200, -20}, {90, 90}, 1, glm::vec4(0, 0, 0, 1));
    game.colorCircle = circle;

    Object* width = AddCard(root, game, "WidthSlider", {560, 260}, &PainterGame::CloseWidthSlider);
    core::AddText(*width, "Title", outside::Text("Painter_Width", "Width"), {0, 70}, {300, 56}, 36,
                  1);
    // The starting value is set before the handler is added below, so building the slider does not
    // itself set the brush size.
    engine::Slider* slider = core::AddSlider(*width, "Slider", {0, -40}, {440, 40}, 1);
    // The brush's radius from 2 to 24 canvas pixels.
    slider->SetValue((PictureManager::kBrushSize - 2) / 22.0f);
    // Adding 0.5 before the cast rounds to the nearest whole pixel: 0 gives 2, 0.5 gives 13 and 1
    // gives 24. The start value above is the inverse of this mapping, so a change to the range has
    // to be made in both.
    slider->onChange.Add(&game, "width", [&game](float v) {
        if (game.painter) game.painter->SetBrushSize(2 + static_cast<int>(v * 22 + 0.5f));
    });
    game.widthSlider = width;
}

// The colour buttons' template for cells `cell` wide: a swatch on its rim, with the mark of
// the chosen colour.
std::string RegisterSwatch(engine::World& world, float cell) {
    // The cell's width is part of the path, so rows of one width share a template: both 84-wide
    // rows use "Painter/ColourSwatch_84". The fraction is dropped, so two widths need different
    // whole parts to get separate templates.
    std::string path = "Painter/ColourSwatch_" + std::to_string(static_cast<int>(cell));
    world.resources().RegisterTemplate(path, [cell](Object& root) {
        // This runs when a button is made from the template, not at registration, so it captures
        // only `cell` by value and takes the world from the new root. An 84 cell gets a 68 swatch
        // with a 76 rim, which leaves 8 between neighbouring rims.
        engine::Button* b =
            AddSwatch(root.world(), root, "Swatch", {0, 0}, cell - 16, glm::vec4(1));
        auto* select = root.AddComponent<Mode3_SelectColor>();
        select->sprite = b->gameObject().GetComponent<engine::SpriteWidget>();
        // The mark is a child of the swatch, drawn above it at depth 3, and starts hidden so that
        // a new button looks unchosen.
        select->activeColorSprite = &core::AddPicture(b->gameObject(), "Selected", "icon_check",
                                                      {0, 0}, glm::vec2(cell * 0.55f), 3)
                                         ->gameObject();
        select->activeColorSprite->SetActive(false);
        core::OnClick(*b, *select, [select] { select->OnClick(); });
    });
    return path;
}

// A grid for the row's buttons, its first cell placed so that a full line is centred.
core::PageLoaderApi* AddRow(engine::World& world, Object& parent, const std::string& name,
                            ColourRow row, const ColourLoaderMaker& addLoader) {
    auto* grid = parent.CreateChild(name)->AddComponent<engine::UIGrid>();
    // Eight cells of 84 put the first centre at -294 and the last at 294; four of 110 start at
    // -165. `row` is a copy, so filling in its fields here leaves the caller's row alone.
    row.firstCell = {-(row.perLine - 1) * 0.5f * row.cell, 0};
    grid->transform().SetLocalPosition({row.firstCell, 0});
    // A missing loader is logged and gives null, which the callers store as it is, so the rest of
    // the painter is still built.
    if (!addLoader) {
        engine::log::Error("The mixing game's colour row \"" + parent.name() +
                           "\" has no loader; it stays empty");
        return nullptr;
    }
    // The template is registered before the loader is made, so the path in `row` can already be
    // used when addLoader runs.
    row.buttonTemplate = RegisterSwatch(world, row.cell);
    return addLoader(*grid, row);
}

void BuildMixingGame(engine::World& world, Object& root, PainterGame& game,
                     const PainterColours& colours, const ColourLoaderMaker& addLoader) {
    // This object groups the two rows and the start button, so one SetActive call shows or hides
    // them together.
    Object* mixing = root.CreateChild("MixingGame");
    // Below the top bar's two video buttons, which the mixing game shows.
    Object* up = AddPanel(*mixing, "UpRow", {700, 110}, {0.5f, 1}, {0, -280});
    core::AddPicture(*up, "Back", "panel_dark", {0, 0}, {700, 110}, 0);
    Object* down = AddPanel(*mixing, "DownRow", {700, 110}, {0.5f, 0}, {0, 330});
    core::AddPicture(*down, "Back", "panel_dark", {0, 0}, {700, 110}, 0);
    // The upper row is pushed first, so it has index 0 and the lower row index 1, even when AddRow
    // returns null.
    game.selectColors.push_back(
        AddRow(world, *up, "Row", {colours.up, Mode3_SelectColor_Type::Up, "", 8, 84}, addLoader));
    game.selectColors.push_back(AddRow(
        world, *down, "Row", {colours.down, Mode3_SelectColor_Type::Down, "", 8, 84}, addLoader));
    Object* start = AddPanel(*mixing, "Start", {260, 100}, {0.5f, 0.5f}, {0, 0});
    AddTool(*start, game, "BtnStart", "button_green", {0, 0}, {260, 100}, "Painter_Start", "Start",
            &PainterGame::BtnStart);
    game.mode3_mixingGame = mixing;

    // Where the upper row was, clear of the play screen's buttons under the top bar.
    Object* started = AddPanel(root, "MixingTools", {700, 90}, {0.5f, 1}, {0, -280});
    // These tools hang from the root and not from the mixing group, so they can show while the
    // rows are hidden. The third-colour button's own handle lets it be switched apart from Undo
    // and Save.
    game.btnOpenThirdColorSelect =
        &AddTool(*started, game, "BtnThirdColor", "button_pink", {-220, 0}, {220, 80},
                 "Painter_ThirdColour", "Third colour", &PainterGame::OpenThirdColorSelect)
             ->gameObject();
    AddTool(*started, game, "BtnUndo", "button_grey", {20, 0}, {200, 80}, "Painter_Undo", "Undo",
            &PainterGame::BtnUndo);
    AddTool(*started, game, "BtnCapture", "button_green", {240, 0}, {200, 80}, "Painter_Capture",
            "Save", &PainterGame::CapturePicture);
    game.mixingStarted = started;

    Object* picker =
        AddCard(root, game, "ThirdColorSelect", {600, 480}, &PainterGame::CloseThirdColorSelect);
    core::AddText(*picker, "Title", outside::Text("Painter_ThirdColour", "Third colour"), {0, 180},
                  {400, 56}, 36, 1);
    // AddRow places its grid at height 0 of its parent, so this extra object is what lowers the
    // row beneath the title.
    Object* grid = picker->CreateChild("Grid");
    grid->transform().SetLocalPosition({0, 80, 0});
    game.selectMode3 =
        AddRow(world, *grid, "Row",
               {colours.additional, Mode3_SelectColor_Type::Additional, "", 4, 110}, addLoader);
    game.thirdColorSelect = picker;
}

}  // namespace

PainterGame* BuildPainter(engine::World& world, engine::Object& uiRoot,
                          const PainterPlacement& placement) {
    Object* surface = world.CreateObject("PaintSurface", placement.surfaceParent);
    auto* painter = surface->AddComponent<CanvasPainter>();
    // The canvas painter and the material below share this one texture, so what is painted shows
    // on whatever wears the material, without a copy.
    painter->drawingTexture =
        engine::Texture2D::Create(CanvasPainter::kCanvasSize.x, CanvasPainter::kCanvasSize.y);
    painter->drawingTexture->name = "Painting";
    painter->quadSize = placement.quadSize;
    painter->SetEnabled(false);

    Object* object = world.CreateObject("PainterGame");
    // PaletteWheel reaches the canvas through this manager's mobilePaint, not through the game, so
    // both have to point at the same painter.
    auto* pictures = object->AddComponent<PictureManager>();
    pictures->mobilePaint = painter;
    const glm::vec2 canvas = CanvasPainter::kCanvasSize;
    // The sheet's rows run down the screen: the first blob lies above the second.
    pictures->point1 = {canvas.x * 0.5f, canvas.y * 0.33f};
    pictures->point2 = {canvas.x * 0.5f, canvas.y * 0.67f};
    // The third blob's place is midway between the other two, as 0.50 is the mean of 0.33 and
    // 0.67.
    pictures->point3 = {canvas.x * 0.5f, canvas.y * 0.50f};

    auto* game = object->AddComponent<PainterGame>();
    game->productName = engine::SettingsSystem::Of(world).productName;
    game->painter = painter;
    game->toastContainer = &uiRoot;

    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kUnlit));
    material->name = "Painting";
    material->SetTexture(engine::Material::kMainTex, painter->drawingTexture);
    game->paintingMaterial = material;

    // The colours live only until this function returns. That is enough because the swatches and
    // rows take copies of them.
    const PainterColours colours = LoadPainterColours(engine::DataFile("painter_colours.json"));
    Object* root = uiRoot.CreateChild("PainterUI");
    game->paletteRoot = root;
    BuildPlainPalette(world, *root, *game, colours);
    BuildPickers(world, *root, *game);
    BuildMixingGame(world, *root, *game, colours, placement.addColourLoader);
    // One entry covers the painter's screens, since all of them are descendants of this root.
    game->switchoffObjects.push_back(root);
    // The cards were made inactive on their own, so showing the root later does not open them. The
    // other panels are left active beneath it.
    root->SetActive(false);
    return game;
}

}  // namespace paint_photo
