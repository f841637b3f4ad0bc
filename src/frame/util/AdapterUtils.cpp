/*
 * Compares the design's shape with the screen's: a screen of 750 by 1500 gives about 1.12.
 */
#include "frame/util/AdapterUtils.h"

#include "engine/core/Services.h"
#include "engine/platform/Platform.h"

float QZFrame::AdapterUtils::GetCanvasRadio()
{
    const Engine::Vec2 screen = Engine::Use<Engine::Platform>().ScreenSize;
    return (design_width / design_height) / (screen.x / screen.y);
}
