#pragma once
// The slime maker: the player makes a slime of their own in three stages (a base, a colour or
// gradient, a decoration), each kneaded in by a bar that fills by itself in 20 s and in 5 s
// while the slime is squished; the finished slime is saved and stands as a cup on the shelf
// (the selection screen's fourth panel), from where it is played in mode 4 or sold for coins.
//
// Leaving the maker before the slime is finished abandons it: nothing is saved and the next
// make starts from the first stage with an empty bar.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/gradient.h"

namespace engine {
class Label;
class Object;
class Sprite;
class SpriteWidget;
}  // namespace engine

namespace catalogue {

class MakeTab;
class Mode4_Button;
class UserSlime;

enum class StageMaking {
    S0_DontStart = 0,
    S1_ChangeTexture = 1,
    S2_ChangeColor = 2,
    S3_AddObjects = 3,
    S4_Finished = 4
};

class SlimeMaker final : public engine::Component {
public:
    // The grey a base shows until its colour is kneaded in.
    static constexpr glm::vec4 kUncolouredGrey{0.7f, 0.7f, 0.7f, 1};

    static SlimeMaker* Instance();

    engine::Handle<engine::Object> progressBar;
    engine::Handle<engine::SpriteWidget> progressBarUI;
    bool isProgress = false;
    float speedProgressFill_Base = 0.05f;
    float speedProgressFill_Touch = 0.15f;
    float prevProgress = 0;
    StageMaking stage = StageMaking::S0_DontStart;
    engine::Handle<engine::Object> globalContainer;
    engine::Handle<engine::Object> S1_container;
    std::vector<engine::Handle<MakeTab>> tabs_textures;
    engine::Handle<engine::Object> finger;
    float startSpringForce = 50;
    float endSpringForce = 0;
    engine::Handle<engine::Object> S2_container;
    std::vector<engine::Handle<MakeTab>> tabs_colors;
    std::vector<glm::vec4> S2_colors;
    std::string resourceSpritesPath_S2_gradients;
    std::vector<std::string> S2_gradientsNames;
    engine::Handle<engine::Object> S3_container;
    std::vector<engine::Handle<MakeTab>> tabs_items;
    // The resource paths of the shelf's cup and make-new cup templates.
    std::string userSlimeTemplate;
    std::string makeNewSlimeTemplate;
    engine::Handle<engine::Object> userSlimesParent;
    int currentTexture = 0;
    int currentColor = 0;
    int currentItems = -1;
    int currentSetting = 0;
    engine::Gradient grad;
    engine::Handle<engine::Object> btnPlay;
    int countSpawnItems2d = 14;
    int countSpawnItems3d = 6;
    engine::Handle<engine::Object> sellWindow;
    engine::Handle<engine::Label> sellCostLabelUI;
    engine::Handle<UserSlime> sellingNowSlime;
    int sellingNowCost = 0;
    int maxUserSlimes = 12;

    float progress() const { return progress_; }
    // Held within 0 … 1; the bar shows it.
    void SetProgress(float value);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Always from the first stage with an empty bar and no decorations.
    void BtnMakeSlime();
    void ChooseOption(const Mode4_Button& option);
    void NextStage();
    void StartProgress();
    void ProgressIsComplete();
    void ChangeTexture(int num);
    void ChangeColor(int num);
    void ChangeItems(int num, bool _is2d);
    void SaveNewSlime(int _texture, int _color, int _items, int _settings);
    // The maker is left: an unfinished slime is abandoned (nothing saved, its decorations gone),
    // a finished one stays on the slime to be played.
    void LeaveMaker();
    // The back button: the unfinished slime is abandoned and the shelf shows again.
    void BtnBackToShelf();
    void BtnPlay();

    // Lays the shelf out anew: two make-new cups and a cup for every saved slime that the lists
    // can show (a damaged slot is left off with a log line and kept in the save), with a board
    // and a shadow under each.
    void LoadUserSlimes();
    void AddSlimeInSelect(int _texture, int _color, int _items, int _settings, int _indexPP);
    void OpenWindowSelling(UserSlime& cup);
    void BtnSell_Yes();
    void BtnSell_No();
    void SellSlime(int _indexPP);
    int GetCountUserSlimes() const;
    bool IsCanMakeNewSlimes() const;
    // The number of colours and gradients together.
    int ColourCount() const;

    void ChangeTab_Textures(int index);
    void ChangeTab_Colors(int index);
    void ChangeTab_Items(int index);
    void CLoseAllTabs_Textures();
    void CLoseAllTabs_Colors();
    void CLoseAllTabs_Items();

    // None (logged) for a number outside the gradients.
    std::shared_ptr<engine::Sprite> GetS2Gradient(int index) const;
    // Erases the whole save; for tools only, bound to no control.
    void DeleteAllSaves();

private:
    void Abandon();
    void ShowStageOptions(const engine::Handle<engine::Object>& options);
    // The decorations stage 3 makes of the chosen one in all.
    int DecorationTotal() const;
    void ReplaceShelfPieces(engine::Object* parent, const std::string& pieceTemplate, int count);

    float progress_ = 0;
    // The cups made by the last shelf layout.
    std::vector<engine::Handle<engine::Object>> cups_;
};

}  // namespace catalogue
