/*
 * Walks the player through kneading a slime in three stages and keeps the shelf of finished ones.
 * BtnMakeSlime opens the first stage; ChooseOption records a choice and starts the progress bar,
 * Update fills the bar while applying the choice, and at full NextStage opens the next set of
 * options. The state shared by these steps is stage, isProgress, progress_ and the current
 * choices, which are saved when the third stage completes. LoadUserSlimes turns the saved slots
 * back into cups on the shelf, and a sale goes from OpenWindowSelling to BtnSell_Yes, which marks
 * the cup's slot as sold.
 */
#include "catalogue/slime_maker.h"

#include "catalogue/catalogue_outside.h"
#include "catalogue/make_tab.h"
#include "catalogue/maker_rules.h"
#include "catalogue/mode4_button.h"
#include "catalogue/resources_loader.h"
#include "catalogue/select_rules.h"
#include "catalogue/user_slime.h"
#include "catalogue/user_slime_store.h"
#include "catalogue/zod_select.h"
#include "core/maker_slime_api.h"
#include "core/slime_stage_api.h"
#include "core/stored_values.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_grid.h"

namespace catalogue {
namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void CloseAll(const std::vector<engine::Handle<MakeTab>>& tabs) {
    for (const auto& tab : tabs) {
        if (tab) tab->TabSetActive(false);
    }
}

// Closes every tab before opening one, so at most one stays open. An index outside the list, such
// as -1, leaves them all closed.
void Open(const std::vector<engine::Handle<MakeTab>>& tabs, int index) {
    CloseAll(tabs);
    if (index >= 0 && static_cast<size_t>(index) < tabs.size() && tabs[size_t(index)]) {
        tabs[size_t(index)]->TabSetActive(true);
    }
}

// Switching the grid off and on makes it arrange its children again, which is needed after pieces
// are added or hidden.
void Relayout(const engine::Handle<engine::Object>& parent) {
    auto* grid = parent ? parent->GetComponent<engine::UIGrid>() : nullptr;
    if (!grid) return;
    grid->SetEnabled(false);
    grid->SetEnabled(true);
}

// Both ends count: -19 and -10 are mini, while -20, -9 and the "no decoration" value -1 are not.
bool IsMini(int items) {
    return items >= -19 && items <= -10;
}

}  // namespace

SlimeMaker* SlimeMaker::Instance() {
    return engine::Instance<SlimeMaker>::Get();
}

void SlimeMaker::Awake() {
    engine::Instance<SlimeMaker>::Set(this);
}

// The bar's picture follows progress_ here, so callers never set the fill themselves. The clamp
// lets Update treat 1 as full and keeps an overshooting step from drawing past the end.
void SlimeMaker::SetProgress(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
    if (progressBarUI) progressBarUI->SetFillAmount(progress_);
}

void SlimeMaker::Start() {
    SetProgress(0);
    SetShown(progressBar, false);
    stage = StageMaking::S0_DontStart;
}

// Returns to the state before making: bar empty, finger and play button hidden, decorations taken
// off the stage. The containers are left as they are, because BtnMakeSlime sets them right after.
void SlimeMaker::Abandon() {
    isProgress = false;
    SetProgress(0);
    SetShown(progressBar, false);
    SetShown(finger, false);
    SetShown(btnPlay, false);
    stage = StageMaking::S0_DontStart;
    if (core::SlimeStageApi* slime = outside::Stage()) slime->RemoveDecorations();
}

// Expects one of the three stage containers. Each is compared with the argument, so the chosen one
// is shown and the other two are hidden in the same pass.
void SlimeMaker::ShowStageOptions(const engine::Handle<engine::Object>& options) {
    SetShown(globalContainer, true);
    SetShown(S1_container, options.get() == S1_container.get());
    SetShown(S2_container, options.get() == S2_container.get());
    SetShown(S3_container, options.get() == S3_container.get());
}

void SlimeMaker::BtnMakeSlime() {
    // Whatever was left of an earlier visit goes: the bar, the stage and its decorations.
    Abandon();
    stage = StageMaking::S1_ChangeTexture;
    ShowStageOptions(S1_container);
    ChangeTab_Textures(0);
}

// Takes a choice only when no bar is running and the button belongs to the current stage. Each
// refusal returns before StartProgress, so a rejected press leaves the options on screen for
// another try.
void SlimeMaker::ChooseOption(const Mode4_Button& option) {
    if (isProgress) return;
    core::SlimeStageApi* slime = outside::Stage();
    core::MakerSlimeApi* maker = outside::MakerSlime();
    switch (option.type) {
        case Mode4_TypeBtn::Texture: {
            if (stage != StageMaking::S1_ChangeTexture || !slime || !maker) return;
            // The kind is checked before anything changes, so a bad table row leaves the previous
            // base and settings untouched. With 5 kinds, 0 to 4 pass and 5 is logged and refused.
            if (option.settingsNum < 0 || option.settingsNum >= slime->KindCount()) {
                engine::log::Error("SlimeMaker: the base " + std::to_string(option.NUM) +
                                   " kneads into the kind " + std::to_string(option.settingsNum) +
                                   ", which the kinds' table does not have");
                return;
            }
            ChangeTexture(option.NUM);
            currentSetting = option.settingsNum;
            slime->SetSettings(option.settingsNum);
            // Read after the settings are applied and before the next line overwrites it: this is
            // the force the kneading ends at, while startSpringForce is where it begins. Swapping
            // the two lines would make both ends the same.
            endSpringForce = maker->SpringForce();
            maker->SetSpringForce(startSpringForce);
            if (!option.isNeedEnableAdditionalSettings) maker->RemoveEffects();
            maker->ShowSlime();
            maker->ActivateCloth();
            SetShown(finger, true);
            break;
        }
        case Mode4_TypeBtn::Color:
            if (stage != StageMaking::S2_ChangeColor) return;
            ChangeColor(option.NUM);
            break;
        case Mode4_TypeBtn::Item_2d:
        case Mode4_TypeBtn::Item_3d:
            if (stage != StageMaking::S3_AddObjects) return;
            ChangeItems(option.NUM, option.type == Mode4_TypeBtn::Item_2d);
            break;
    }
    StartProgress();
}

// The number is kept even when there is no screen or stage to show it on, since NextStage saves
// currentTexture. The grey tint set here is also where a plain colour's blend starts.
void SlimeMaker::ChangeTexture(int num) {
    currentTexture = num;
    ZodSelect* select = ZodSelect::Instance();
    core::SlimeStageApi* slime = outside::Stage();
    if (!select || !slime) return;
    slime->SetMaterial(select->GetMaterialRirudWhiteMode4(num));
    if (core::MakerSlimeApi* maker = outside::MakerSlime()) maker->SetColour(kUncolouredGrey);
}

// Prepares grad, which Update then samples by progress during the colour stage; only a gradient's
// picture is put on the slime here. The decoded index counts within its own list, plain colours or
// gradients, not across both.
void SlimeMaker::ChangeColor(int num) {
    currentColor = num;
    const maker_rules::ColourDecode colour =
        maker_rules::DecodeColour(num, static_cast<int>(S2_colors.size()));
    if (!colour.gradient) {
        // Runs from the uncoloured grey at progress 0 to the chosen colour at 1, so the slime
        // takes on its colour as the bar fills.
        grad = engine::Gradient(kUncolouredGrey, S2_colors.at(size_t(colour.index)));
        return;
    }
    // The gradient's picture shows through as the white comes up from transparent.
    grad.SetKeys({{glm::vec3(1), 0}, {glm::vec3(1), 1}}, {{0, 0}, {1, 1}});
    const std::shared_ptr<engine::Sprite> picture = GetS2Gradient(colour.index);
    core::MakerSlimeApi* maker = outside::MakerSlime();
    if (maker && picture) maker->SetMainTexture(picture->texture());
}

// Keeps one number for both sorts of decoration: a 3D one is shifted by kFirst3dDecoration so that
// it cannot be taken for the 2D one with the same number. The maker gets the unshifted number
// together with the flag.
void SlimeMaker::ChangeItems(int num, bool _is2d) {
    if (num == -1) {
        currentItems = -1;
        // Nothing to knead in: the stage completes on the next frame.
        SetProgress(1);
        return;
    }
    currentItems = _is2d ? num : num + maker_rules::kFirst3dDecoration;
    if (core::MakerSlimeApi* maker = outside::MakerSlime()) maker->SelectDecoration(num, _is2d);
    outside::AddAchievementLevel(core::TypeAchive::Make_AddItems, 1);
}

// Leaves progress_ alone on purpose: ChangeItems may already have set it to 1 for a slime without
// decorations, and a reset here would make the player wait through an empty bar.
void SlimeMaker::StartProgress() {
    SetShown(S1_container, false);
    SetShown(S2_container, false);
    SetShown(S3_container, false);
    SetShown(globalContainer, false);
    isProgress = true;
    SetShown(progressBar, true);
}

// Decodes currentItems with the 2D and 3D spawn counts to find how many pieces the full bar should
// have produced.
int SlimeMaker::DecorationTotal() const {
    const rules::DecorationDecode decode =
        rules::DecodeDecoration(currentItems, countSpawnItems2d, countSpawnItems3d);
    return decode.count;
}

// Progress moves first and is applied after, so the frame that reaches 1 still sets the final
// spring, colour or decoration count before ProgressIsComplete empties the bar.
void SlimeMaker::Update() {
    if (!isProgress) return;
    core::MakerSlimeApi* maker = outside::MakerSlime();
    prevProgress = progress_;
    SetProgress(maker_rules::ProgressAfter(progress_, world().time().deltaTime,
                                           maker && maker->IsTouched(), speedProgressFill_Base,
                                           speedProgressFill_Touch));
    if (maker) {
        if (stage == StageMaking::S1_ChangeTexture) {
            maker->SetSpringForce(
                maker_rules::KneadedSpring(startSpringForce, endSpringForce, progress_));
        } else if (stage == StageMaking::S2_ChangeColor) {
            maker->SetColour(grad.Evaluate(progress_));
        } else if (stage == StageMaking::S3_AddObjects && currentItems != -1) {
            // Tops the slime up to the number due by now instead of adding a fixed amount per
            // frame. If 12 are due and 9 are live, 3 are made; if 12 or more are live, none are.
            const int target = maker_rules::DecorationsByNow(progress_, DecorationTotal());
            const int live = maker->LiveDecorationCount();
            if (live < target) maker->CreateDecorations(target - live);
        }
    }
    if (progress_ >= 1) ProgressIsComplete();
}

// The flag and the bar are cleared before NextStage opens new options, because ChooseOption
// ignores presses while isProgress is set and the next bar must begin at 0.
void SlimeMaker::ProgressIsComplete() {
    isProgress = false;
    SetShown(progressBar, false);
    SetProgress(0);
    NextStage();
}

// Moves one stage forward, in a fixed order. The not-started and finished stages fall to the
// default and stay put.
void SlimeMaker::NextStage() {
    switch (stage) {
        case StageMaking::S1_ChangeTexture:
            stage = StageMaking::S2_ChangeColor;
            SetShown(finger, false);
            ShowStageOptions(S2_container);
            ChangeTab_Colors(0);
            break;
        case StageMaking::S2_ChangeColor:
            stage = StageMaking::S3_AddObjects;
            // Shown first, so the page lays out and scrolls to its top as it fills.
            ShowStageOptions(S3_container);
            ChangeTab_Items(0);
            if (core::MakerSlimeApi* maker = outside::MakerSlime()) maker->SetOpaque();
            break;
        case StageMaking::S3_AddObjects:
            stage = StageMaking::S4_Finished;
            // Saved as soon as the last bar completes, not when the player presses play, so
            // leaving from here does not lose the slime.
            SaveNewSlime(currentTexture, currentColor, currentItems, currentSetting);
            SetShown(btnPlay, true);
            outside::AddAchievementLevel(core::TypeAchive::MakeSlime, 1);
            break;
        default:
            break;
    }
}

// The braces fill the slot's values by position, so their order must stay in step with the fields
// of that struct.
void SlimeMaker::SaveNewSlime(int _texture, int _color, int _items, int _settings) {
    SaveUserSlime(world().store(), {_texture, _color, _items, _settings});
}

// A finished slime keeps its decorations and only the making state is cleared; from any other
// stage Abandon also strips the stage.
void SlimeMaker::LeaveMaker() {
    if (stage != StageMaking::S4_Finished && stage != StageMaking::S0_DontStart) {
        engine::log::Info("SlimeMaker: the unfinished slime is abandoned; nothing is saved");
    }
    if (stage == StageMaking::S4_Finished) {
        // Played or not, the finished slime is saved; its decorations stay on it.
        isProgress = false;
        SetProgress(0);
        SetShown(progressBar, false);
        SetShown(btnPlay, false);
        stage = StageMaking::S0_DontStart;
        return;
    }
    Abandon();
}

void SlimeMaker::BtnBackToShelf() {
    ZodSelect* select = ZodSelect::Instance();
    if (select) select->ShowSelect_04();
}

void SlimeMaker::BtnPlay() {
    if (stage != StageMaking::S4_Finished) return;
    if (ZodSelect* select = ZodSelect::Instance()) select->LoadGame(4, -1, 0, -1);
}

// ---- the shelf -----------------------------------------------------------------------------

void SlimeMaker::ReplaceShelfPieces(engine::Object* parent, const std::string& pieceTemplate,
                                    int count) {
    // Swaps all of the parent's children for count copies of the template. Destruction waits for
    // the frame's end, so the child count holds steady while the loop walks it.
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        // Destroyed at the frame's end; hidden now, so the layout below skips them.
        parent->child(i)->SetActive(false);
        world().Destroy(parent->child(i));
    }
    for (int i = 0; i < count; ++i) {
        // One failed load ends the loop, since the same template would be asked for again on every
        // further turn.
        if (!ResourcesLoader::LoadObjectTemplate(pieceTemplate, parent)) break;
    }
    if (auto* grid = parent->GetComponent<engine::UIGrid>()) {
        grid->SetEnabled(false);
        grid->SetEnabled(true);
    }
}

// Plain colours and gradients share one range of colour numbers, so the limit for a saved colour
// is their sum: 12 colours and 5 gradients give 17.
int SlimeMaker::ColourCount() const {
    return static_cast<int>(S2_colors.size() + S2_gradientsNames.size());
}

// Rebuilds the shelf from the store: old cups go, two cups for making a new slime come first, then
// one for each saved slot that passes the checks. Needs the shelf's parent, and does nothing
// without it.
void SlimeMaker::LoadUserSlimes() {
    if (!userSlimesParent) return;
    engine::Object& shelf = *userSlimesParent;
    for (size_t i = 0; i < shelf.childCount(); ++i) {
        shelf.child(i)->SetActive(false);
        world().Destroy(shelf.child(i));
    }
    cups_.clear();
    for (int i = 0; i < 2; ++i) {
        if (engine::Object* cup =
                ResourcesLoader::LoadObjectTemplate(makeNewSlimeTemplate, &shelf)) {
            cups_.emplace_back(cup);
        }
    }
    Relayout(userSlimesParent);

    const engine::KeyValueStore& store = world().store();
    // Warns only when a count is stored and differs from the number of slots that will really be
    // read; a missing count is not reported.
    if (std::optional<int> count = core::ReadStoredInt(store, kCountUserSlimesKey);
        count && *count != maker_rules::SlotsToRead(count)) {
        engine::log::Warning("SlimeMaker: \"" + std::string(kCountUserSlimesKey) + "\" reads " +
                             std::to_string(*count) + "; the shelf looks at " +
                             std::to_string(maker_rules::SlotsToRead(count)) + " slots");
    }
    ZodSelect* select = ZodSelect::Instance();
    core::SlimeStageApi* slime = outside::Stage();
    // A missing screen or stage gives a limit of 0 for its part, as nothing can then be matched
    // against the tables.
    const maker_rules::SlotLimits limits{select ? select->BaseCountMode4() : 0, ColourCount(),
                                         slime ? slime->KindCount() : 0};
    int listed = 0;
    for (const UserSlimeSlot& saved : ReadOwnedSlots(store)) {
        // The ranges are checked first and the decoration only if they hold. A value of -1 means
        // no decoration and skips the lookup; without a stage, a slime with any other decoration
        // is left off.
        std::string problem = maker_rules::SlotProblem(saved.values, limits);
        if (problem.empty() && saved.values.item != -1 &&
            !(slime && slime->HasDecoration(saved.values.item))) {
            problem = "its decoration " + std::to_string(saved.values.item) +
                      " is not one the tables have";
        }
        if (!problem.empty()) {
            engine::log::Error("SlimeMaker: the saved slime of slot " + std::to_string(saved.slot) +
                               " is left off the shelf: " + problem + " (it stays in the save)");
            continue;
        }
        AddSlimeInSelect(saved.values.texture, saved.values.color, saved.values.item,
                         saved.values.settings, saved.slot);
        ++listed;
    }
    if (select) {
        // The two extra pieces belong to the cups for making a new slime: with 3 slimes listed, 5
        // boards and 5 shadows are laid.
        ReplaceShelfPieces(select->boards_parent.get(), select->select4_board, listed + 2);
        ReplaceShelfPieces(select->shadows_parent.get(), select->select4_shadow, listed + 2);
    }
    // The shelf opens at its top row.
    if (auto* scroll = shelf.GetComponentInParent<engine::ScrollView>()) scroll->ResetPosition();
}

// Expects values that already passed LoadUserSlimes' checks, since the colour is looked up with
// at(), which throws when out of range. _indexPP is the save slot; the cup carries it so a later
// sale marks the right one.
void SlimeMaker::AddSlimeInSelect(int _texture, int _color, int _items, int _settings,
                                  int _indexPP) {
    if (!userSlimesParent) return;
    engine::Object* made =
        ResourcesLoader::LoadObjectTemplate(userSlimeTemplate, &*userSlimesParent);
    UserSlime* cup = made ? made->GetComponent<UserSlime>() : nullptr;
    if (!cup) {
        engine::log::Error("SlimeMaker: the template \"" + userSlimeTemplate +
                           "\" makes no user slime's cup");
        return;
    }
    cups_.emplace_back(made);
    const maker_rules::ColourDecode colour =
        maker_rules::DecodeColour(_color, static_cast<int>(S2_colors.size()));
    // White stays as the tint for a gradient, whose colours come from its picture; a plain colour
    // replaces it.
    glm::vec4 tint{1};
    if (colour.gradient) {
        cup->SetGradient(GetS2Gradient(colour.index));
    } else {
        cup->SetGradient(nullptr);
        tint = S2_colors.at(size_t(colour.index));
    }
    core::MakerSlimeApi* maker = outside::MakerSlime();
    ZodSelect* select = ZodSelect::Instance();
    cup->SetSlimeSettings(_texture, _color, _items, _settings, _indexPP);
    cup->SetSlime(select ? select->GetSpriteRirudWhiteMode4(_texture) : nullptr, tint,
                  outside::DecorationPicture(_items), IsMini(_items),
                  maker ? maker->RandomTints() : std::vector<glm::vec4>{});
    Relayout(userSlimesParent);
}

// The price is worked out once and kept, so BtnSell_Yes pays exactly the sum shown on the label.
void SlimeMaker::OpenWindowSelling(UserSlime& cup) {
    SetShown(sellWindow, true);
    const int price =
        maker_rules::SellPrice(cup.currentTexture, cup.currentColor, cup.currentItems);
    if (sellCostLabelUI) sellCostLabelUI->text = std::to_string(price);
    sellingNowSlime = &cup;
    sellingNowCost = price;
}

void SlimeMaker::BtnSell_Yes() {
    // A second press, or one with no cup chosen, sells nothing.
    UserSlime* cup = sellingNowSlime.get();
    if (!cup || !cup->enabled()) {
        sellingNowSlime = {};
        SetShown(sellWindow, false);
        return;
    }
    // The slot is marked in the store before the coins are added, and the cup's slot number is
    // read before the cup is told it was sold.
    SellSlime(cup->currentIndexPP);
    cup->SlimeWasSell();
    outside::AddCoins(sellingNowCost);
    SetShown(sellWindow, false);
    sellingNowSlime = {};
}

void SlimeMaker::BtnSell_No() {
    SetShown(sellWindow, false);
    sellingNowSlime = {};
}

void SlimeMaker::SellSlime(int _indexPP) {
    MarkSold(world().store(), _indexPP);
}

int SlimeMaker::GetCountUserSlimes() const {
    return CountOwnedSlots(world().store());
}

// The limit itself is not exceeded: with maxUserSlimes at 10, owning 9 still allows one more and
// owning 10 does not.
bool SlimeMaker::IsCanMakeNewSlimes() const {
    return GetCountUserSlimes() < maxUserSlimes;
}

// ---- tabs and pictures ----------------------------------------------------------------------

void SlimeMaker::CLoseAllTabs_Textures() {
    CloseAll(tabs_textures);
}
void SlimeMaker::CLoseAllTabs_Colors() {
    CloseAll(tabs_colors);
}
void SlimeMaker::CLoseAllTabs_Items() {
    CloseAll(tabs_items);
}
void SlimeMaker::ChangeTab_Textures(int index) {
    Open(tabs_textures, index);
}
void SlimeMaker::ChangeTab_Colors(int index) {
    Open(tabs_colors, index);
}
void SlimeMaker::ChangeTab_Items(int index) {
    Open(tabs_items, index);
}

// The index counts within the gradients alone, starting at 0. Out of range gives a warning and
// null, which ChangeColor checks for before it uses the picture.
std::shared_ptr<engine::Sprite> SlimeMaker::GetS2Gradient(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= S2_gradientsNames.size()) {
        engine::log::Warning("SlimeMaker: there is no gradient " + std::to_string(index));
        return nullptr;
    }
    // Folder and name are joined as they stand, so the folder's path has to end with its own
    // separator.
    return ResourcesLoader::LoadSprite(resourceSpritesPath_S2_gradients +
                                       S2_gradientsNames[size_t(index)]);
}

// Clears the whole store, not just the slimes' slots. Cups already on the shelf stay there until
// LoadUserSlimes runs again.
void SlimeMaker::DeleteAllSaves() {
    world().store().DeleteAll();
}

}  // namespace catalogue
