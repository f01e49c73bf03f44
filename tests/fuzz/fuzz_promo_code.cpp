// Typing into the promo window on any bytes, as the player's keyboard sends them: the fuzz input
// is a run of frames split at zero bytes, each frame's bytes typed as text, with 0x08 pressing
// Backspace and 0x0D the window's ENTER button. Whatever is typed, the field holds printable,
// well-formed text of at most 32 characters, shown on its label, and the only codes marked used
// are the shipped live codes that were entered exactly.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "economy/bonus/bonus_panel_ui.h"
#include "economy/promo_codes/promo_code_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/utf8.h"

namespace {

using economy::PromoCodes::PromoCodeController;

constexpr size_t kCodeCharacters = 32;
constexpr double kFrameSeconds = 1.0 / 60;

struct Window {
    engine::World world;
    PromoCodeController* controller = nullptr;
    engine::TextInput* field = nullptr;
    std::set<std::string> liveWords;  // codes that pay today
};

Window& TheWindow() {
    static Window* window = [] {
        auto* w = new Window;
        w->controller = economy::BuildPromoWindow(*w->world.CreateObject("UI Root"));
        w->world.Step(kFrameSeconds);
        w->controller->InitPromoCodes();  // finds the field on its label, as on waking
        w->field = w->controller->userInputScript.get();
        if (!w->field) std::abort();
        // Words worked out from the shipped table: one that never expires, one that expires at
        // the end of 2099, and one that expired in 2018.
        w->liveWords = {"SQUISH2027", "SLIMEFAN"};
        std::set<std::string> words;
        for (const auto& code : w->controller->promoCodes) words.insert(code.promoWord);
        if (words != std::set<std::string>{"SQUISH2027", "SLIME2018", "SLIMEFAN"}) {
            std::fputs("fuzz_promo_code: the shipped promo codes changed; update the live words\n",
                       stderr);
            std::abort();
        }
        return w;
    }();
    return *window;
}

void Press(engine::World& world, const char* key) {
    world.input().KeyDown(key);
    world.Step(kFrameSeconds);
    world.input().KeyUp(key);
}

void CheckField(const Window& w) {
    const std::string& value = w.field->value();
    const std::u32string characters = engine::DecodeUtf8(value);
    if (characters.size() > kCodeCharacters) std::abort();
    if (engine::EncodeUtf8(characters) != value) std::abort();  // well-formed as kept
    for (char32_t c : characters) {
        if (c < 0x20 || c == 0x7F) std::abort();
    }
    if (!value.empty() && w.field->label->text != value) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetLevel(engine::LogLevel::Off);
    setenv("TZ", "UTC", 1);
    tzset();
    TheWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Window& w = TheWindow();
    w.world.store().DeleteAll();
    w.controller->InitPromoCodes();
    w.controller->ClosePromoWindow();
    w.controller->OpenPromoWindow();
    w.field->OnSelect(true);

    std::set<std::string> entered;
    std::string typed;
    const auto typeFrame = [&] {
        w.world.input().TypeText(typed);
        w.world.Step(kFrameSeconds);
        typed.clear();
        CheckField(w);
    };
    for (size_t i = 0; i < size; ++i) {
        const char byte = static_cast<char>(data[i]);
        if (byte == '\0') {
            typeFrame();
        } else if (byte == '\b') {
            typeFrame();
            Press(w.world, "Backspace");
            CheckField(w);
        } else if (byte == '\r') {
            typeFrame();
            entered.insert(w.field->value());
            w.controller->CheckPromoCode();
            // A redeemed code closes the window; the player opens it again to type the next.
            w.controller->OpenPromoWindow();
            w.field->OnSelect(true);
            CheckField(w);
        } else {
            typed += byte;
        }
    }
    typeFrame();

    for (const economy::PromoCodes::PromoCode& code : w.controller->promoCodes) {
        const bool shouldBeUsed =
            w.liveWords.count(code.promoWord) && entered.count(code.promoWord);
        if (w.world.store().HasKey(w.controller->prefPrefix + code.promoWord) != shouldBeUsed) {
            std::abort();
        }
        if (code.used != shouldBeUsed) std::abort();
    }
    for (const std::string& word : entered) {
        const bool stored = w.world.store().HasKey(w.controller->prefPrefix + word);
        if (stored != (w.liveWords.count(word) > 0)) std::abort();
    }
    return 0;
}
