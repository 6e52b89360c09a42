#!/usr/bin/env python3
# Packs the region zombie bundles as local zips under content/Bundles/: each holds the templates of
# its kinds (the meshes and clips they name stay in the built-in resources). Fixed entry times and
# order, so a rerun writes the same bytes. Run from the repository root.
import zipfile
from pathlib import Path

BUNDLES = {
    "Harbour_zombies": ["content/Prefab/Zombie/Z_Singer.json", "content/Prefab/Zombie/Z_Sailor.json"],
    "Slum_V1_zombies": ["content/Prefab/Zombie/MaleZombieBoss1_NoAnimator.json"],
    "EVR_TrainStation_001_zombies": ["content/Prefab/Zombie/Z_Boss_Butcher_NoAnimator.json"],
    "Zombie_boss_troll": ["content/Prefab/Zombie/Z_Troll.json"],
    "Railroad_zombies": ["content/Prefab/Zombie/Giant_Snake.json"],
}


def main():
    out = Path("content/Bundles")
    out.mkdir(parents=True, exist_ok=True)
    for name, files in BUNDLES.items():
        with zipfile.ZipFile(out / (name + ".zip"), "w", zipfile.ZIP_DEFLATED) as bundle:
            for file in files:
                entry = zipfile.ZipInfo(Path(file).name, date_time=(2020, 1, 1, 0, 0, 0))
                entry.compress_type = zipfile.ZIP_DEFLATED
                entry.external_attr = 0o644 << 16
                bundle.writestr(entry, Path(file).read_bytes())
        print("make_region_bundle:", out / (name + ".zip"))


if __name__ == "__main__":
    main()
