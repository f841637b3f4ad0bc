"""The content pipeline, run on small source folders."""

import json
import struct
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))

from content.build import build


def svg(body, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" {attributes}>\n{body}\n</svg>'


class ContentTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.output = self.root / "out"

    def build(self, sources):
        for name, text in sources.items():
            file = self.root / "in" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
        return build(self.root / "in", self.output, self.root / "cache", with_generators=False)

    def pictures(self):
        return {file.stem: file.stat().st_ino for file in self.output.rglob("*.png")}

    def test_variants_follow_their_palette_and_only_changed_ones_are_remade(self):
        chip = "<?output T_{{name}} for name, color in inks.items()?>" + svg('<?include "dot"?>', 'data-slice="1 1 2 1"')
        sources = {
            "common/_shared/inks.json": '{"inks": {"A": "#f00", "B": "#0f0", "C": "#00f"}}',
            "common/_shared/dot.svg": '<circle r="3" fill="{{color}}"/>',
            "common/P_Room.xml": "<Object/>",
            "common/P_Box.xml": "<Object/>",
            "ludo/Prefabs/P_Room.xml": "<Object/>",
            "ludo/Art/Chip.svg": chip,
        }
        self.assertEqual(self.build(sources), [])
        before = self.pictures()
        png = (self.output / "ludo/Art/T_A.png").read_bytes()
        self.assertEqual(struct.unpack(">II", png[16:24]), (16, 8))
        self.assertIn(b"tEXtslice\x001 1 2 1", png)

        self.assertEqual(self.build({"common/_shared/inks.json": '{"inks": {"A": "#f00", "B": "yellow"}}'}), [])
        after = self.pictures()
        self.assertEqual({name: after[name] == before[name] for name in after}, {"T_A": True, "T_B": False})
        table = json.loads((self.output / "ludo/Config/ResourcesPath.json").read_text())
        self.assertEqual(table, {"P_Box": "P_Box", "P_Room": "Prefabs/P_Room", "T_A": "Art/T_A", "T_B": "Art/T_B"})

        (self.output / "ludo/Art/T_A.png").unlink()
        self.build({})
        self.assertEqual((self.output / "ludo/Art/T_A.png").read_bytes(), png)

    def test_every_fault_names_its_file_and_line_on_every_run(self):
        faults = {
            "a.xml": ("<Object>\n<Image>\n</Object>", 3),
            "b.json": ('{\n"a": 1,\n}', 3),
            "c.svg": (svg('<g fill="{{missing}}"/>'), 2),
            "d.svg": (svg("<?for i in range(3)?>\n<g/>\n<?end?>\n<g x=1/>"), 5),
            "e.svg": (svg("\n<?if 1?>"), 3),
            "f.sound": ("sine 440\nsine 440 loud=2", 2),
            "g/twin.xml": ("<Object/>", 1),
        }
        sources = {f"ludo/{name}": text for name, (text, _) in faults.items()} | {"ludo/a/twin.xml": "<Object/>"}
        expected = [f"{self.root}/in/ludo/{name}:{line}" for name, (_, line) in faults.items()]
        for errors in (self.build(sources), self.build({})):
            self.assertEqual([error.partition(": ")[0] for error in errors], expected)

    def test_sounds_are_equally_loud_and_end_in_silence(self):
        self.build({"ludo/soft.sound": "sine A4 gain=0.01 decay=0", "ludo/harsh.sound": "square C3 E3 gain=9 decay=0"})
        levels = []
        for file in self.output.rglob("*.wav"):
            with wave.open(str(file)) as sound:
                samples = struct.unpack(f"<{sound.getnframes()}h", sound.readframes(sound.getnframes()))
            self.assertLess(max(map(abs, samples[:4] + samples[-4:])), 50)
            levels.append(sum(value * value for value in samples) / len(samples))
        self.assertAlmostEqual(levels[0] / levels[1], 1, delta=0.2)


if __name__ == "__main__":
    unittest.main()
