#!/usr/bin/env python3
"""Writes the cash offers that a short balance on a part upgrade shows
(content/Config/Recommend/Payment/2_Cash/): one timed cash offer for every tier of the player's
strongest gun (ConfigSuggestionCash*, tiers 1 to 10, row 0 the bank's own timed card) and the two
cash packs a player below the first tier is offered instead (ConfigGameMoneyPacks rows of promo
types 2 and 3). Each pack sells a cash product of the bank and shows what that product pays.

Run from tools/. Rerunning gives the same files.
"""
import csv
import io
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CASH = ROOT / "content" / "Config" / "Recommend" / "Payment" / "2_Cash"

# The bank's cash products: (store product, price, cash it pays, card icon).
SMALL = (14, "0.99", 8000, "icon_cash_small")
LARGE = (6, "1.99", 25000, "icon_cash_big")
TIERS = 10
LIFE_SECONDS = 7200


def read(name):
    with open(CASH / name, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t"))
    return rows[0], [dict(zip(rows[0], r)) for r in rows[1:]]


def write(name, header, rows):
    out = io.StringIO()
    w = csv.writer(out, delimiter="\t", lineterminator="\n")
    w.writerow(header)
    for r in rows:
        w.writerow([r[k] for k in header])
    (CASH / name).write_text(out.getvalue(), encoding="utf-8", newline="")


def pack(template, index, promo, product, name, label=""):
    row = dict(template)
    row.update({"index": str(index), "promoType": str(promo), "purchaseId": str(product[0]), "name": name,
                "price": product[1], "label1": label})
    return row


def item(template, index, product):
    row = dict(template)
    row.update({"index": str(index), "packID": str(index), "icon": product[3], "amount": str(product[2]),
                "totalGold": str(product[2] // 100), "label1": "x%d" % product[2]})
    return row


def tier_product(tier):
    return SMALL if tier <= TIERS // 2 else LARGE


def suggestion_tables():
    offer_header, offers = read("ConfigSuggestionCash.txt")
    pack_header, packs = read("ConfigSuggestionCashPacks.txt")
    item_header, items = read("ConfigSuggestionCashPacksItems.txt")
    offer0, pack0, item0 = offers[0], packs[0], items[0]
    out_offers, out_packs, out_items = [offer0], [pack0], [item0]
    for tier in range(1, TIERS + 1):
        product = tier_product(tier)
        name = "Cash Rush" if product is SMALL else "Cash Haul"
        offer = dict(offer0)
        offer.update({"id": str(tier), "name": name, "title1": name, "lifeTime_": str(LIFE_SECONDS)})
        out_offers.append(offer)
        out_packs.append(pack(pack0, tier, tier, product, name))
        out_items.append(item(item0, tier, product))
    write("ConfigSuggestionCash.txt", offer_header, out_offers)
    write("ConfigSuggestionCashPacks.txt", pack_header, out_packs)
    write("ConfigSuggestionCashPacksItems.txt", item_header, out_items)


def starter_tables():
    pack_header, packs = read("ConfigGameMoneyPacks.txt")
    item_header, items = read("ConfigGameMoneyPacksItems.txt")
    # The labelled packs stay out of the plain suggestions, which take unlabelled ones only.
    out_packs = [packs[0], pack(packs[0], 1, 2, SMALL, "Cash Pouch", "DEAL"), pack(packs[0], 2, 3, LARGE, "Cash Vault", "DEAL")]
    out_items = [items[0], item(items[0], 1, SMALL), item(items[0], 2, LARGE)]
    write("ConfigGameMoneyPacks.txt", pack_header, out_packs)
    write("ConfigGameMoneyPacksItems.txt", item_header, out_items)


if __name__ == "__main__":
    suggestion_tables()
    starter_tables()
