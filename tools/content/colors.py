"""Colour arithmetic for art sources. Colours are "#rrggbb"; amounts run from 0 to 1."""

import colorsys


def _channels(color):
    digits = color.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return [int(digits[index : index + 2], 16) / 255 for index in (0, 2, 4)]


def _color(channels):
    return "#" + "".join(f"{round(min(max(value, 0), 1) * 255):02x}" for value in channels)


def mix(first, second, amount):
    return _color(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def lighten(color, amount):
    return mix(color, "#ffffff", amount)


def darken(color, amount):
    """Gains a little saturation as it loses light, so that shades do not turn grey. Yellow leans to amber, not olive."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(color))
    if 35 < hue * 360 < 65:
        hue -= min(amount, 0.45) * 32 / 360
    return _color(colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + amount / 2)), value * (1 - amount)))
