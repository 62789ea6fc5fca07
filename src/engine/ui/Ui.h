#pragma once

// Everything that a screen is built from. A pop-up, whole:
//
//     Panel& screen = Canvas::of(scene).screen();
//     PopUp& popUp = screen.popUp("windPopUp", "wind.title").closable();
//     TextField& strength = popUp.body().entry("wind.strength").field("strength").filter(TextFilter::Decimal);
//     popUp.dismissButton("cancel", "common.cancel");
//     auto& ok = popUp.footer().button("ok", "common.ok").tone(Tone::Green).add<WindEffectPopUp>();
//     ok.strengthInput = strength;
//     ok.popUp = popUp.object();
//
//     Panel& tools = screen.row("tools").anchor(Anchor::TopRight);
//     tools.iconButton("wind", "wind").onPress([&popUp] { popUp.show(); });

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NarrowForm.h"
#include "engine/ui/input/KeyShortcut.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/DropDown.h"
#include "engine/ui/widgets/Fader.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Picture.h"
#include "engine/ui/widgets/PopUp.h"
#include "engine/ui/widgets/ScrollList.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
