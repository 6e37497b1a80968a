#!/usr/bin/env python3
"""Writes assets/json/weight_equivalents/weight_equivalents_<locale>.json.

One file per supported app locale ("_" written as "-"; "en" is the English
file), each a JSON object of the same twelve everyday objects in the same
order: the object's name in the file's language, then the weight of one
such object in kilograms. A regional locale takes its language's names
("pt-BR" those of "pt"), except where the table gives its own. The files are
committed; run this again after changing the table.
"""
import json
import pathlib

# Weights in kilograms, in the order of every file.
WEIGHTS = [1500, 400, 200, 90, 70, 60, 30, 15, 12, 8, 7, 2]

NAMES = {
    "en": ["Car", "Grand Piano", "Motorcycle", "Refrigerator", "Washing Machine", "Sofa",
           "Golden Retriever", "Microwave Oven", "Bicycle", "Watermelon", "Bowling Ball", "Laptop"],
    "ar": ["سيارة", "بيانو كبير", "دراجة نارية", "ثلاجة", "غسالة", "أريكة",
           "كلب غولدن ريتريفر", "فرن ميكروويف", "دراجة هوائية", "بطيخة", "كرة بولينغ", "حاسوب محمول"],
    "ca": ["Cotxe", "Piano de cua", "Moto", "Nevera", "Rentadora", "Sofà",
           "Golden retriever", "Microones", "Bicicleta", "Síndria", "Bola de bitlles", "Ordinador portàtil"],
    "cs": ["Auto", "Koncertní křídlo", "Motorka", "Lednice", "Pračka", "Pohovka",
           "Zlatý retrívr", "Mikrovlnná trouba", "Kolo", "Meloun", "Bowlingová koule", "Notebook"],
    "da": ["Bil", "Flygel", "Motorcykel", "Køleskab", "Vaskemaskine", "Sofa",
           "Golden retriever", "Mikrobølgeovn", "Cykel", "Vandmelon", "Bowlingkugle", "Bærbar computer"],
    "de": ["Auto", "Flügel", "Motorrad", "Kühlschrank", "Waschmaschine", "Sofa",
           "Golden Retriever", "Mikrowelle", "Fahrrad", "Wassermelone", "Bowlingkugel", "Laptop"],
    "el": ["Αυτοκίνητο", "Πιάνο με ουρά", "Μοτοσικλέτα", "Ψυγείο", "Πλυντήριο ρούχων", "Καναπές",
           "Γκόλντεν ριτρίβερ", "Φούρνος μικροκυμάτων", "Ποδήλατο", "Καρπούζι", "Μπάλα μπόουλινγκ", "Φορητός υπολογιστής"],
    "es": ["Coche", "Piano de cola", "Moto", "Nevera", "Lavadora", "Sofá",
           "Golden retriever", "Microondas", "Bicicleta", "Sandía", "Bola de bolos", "Portátil"],
    "es-MX": ["Coche", "Piano de cola", "Motocicleta", "Refrigerador", "Lavadora", "Sofá",
              "Golden retriever", "Horno de microondas", "Bicicleta", "Sandía", "Bola de boliche", "Laptop"],
    "fi": ["Auto", "Flyygeli", "Moottoripyörä", "Jääkaappi", "Pesukone", "Sohva",
           "Kultainennoutaja", "Mikroaaltouuni", "Polkupyörä", "Vesimeloni", "Keilapallo", "Kannettava tietokone"],
    "fr": ["Voiture", "Piano à queue", "Moto", "Réfrigérateur", "Lave-linge", "Canapé",
           "Golden retriever", "Four à micro-ondes", "Vélo", "Pastèque", "Boule de bowling", "Ordinateur portable"],
    "he": ["מכונית", "פסנתר כנף", "אופנוע", "מקרר", "מכונת כביסה", "ספה",
           "גולדן רטריבר", "מיקרוגל", "אופניים", "אבטיח", "כדור באולינג", "מחשב נייד"],
    "hi": ["कार", "ग्रैंड पियानो", "मोटरसाइकिल", "फ्रिज", "वॉशिंग मशीन", "सोफ़ा",
           "गोल्डन रिट्रीवर", "माइक्रोवेव ओवन", "साइकिल", "तरबूज", "बॉलिंग बॉल", "लैपटॉप"],
    "hr": ["Automobil", "Koncertni klavir", "Motocikl", "Hladnjak", "Perilica rublja", "Kauč",
           "Zlatni retriver", "Mikrovalna pećnica", "Bicikl", "Lubenica", "Kugla za kuglanje", "Prijenosno računalo"],
    "hu": ["Autó", "Hangversenyzongora", "Motorkerékpár", "Hűtőszekrény", "Mosógép", "Kanapé",
           "Golden retriever", "Mikrohullámú sütő", "Kerékpár", "Görögdinnye", "Bowlinggolyó", "Laptop"],
    "id": ["Mobil", "Piano besar", "Sepeda motor", "Kulkas", "Mesin cuci", "Sofa",
           "Golden retriever", "Oven microwave", "Sepeda", "Semangka", "Bola boling", "Laptop"],
    "it": ["Auto", "Pianoforte a coda", "Moto", "Frigorifero", "Lavatrice", "Divano",
           "Golden retriever", "Forno a microonde", "Bicicletta", "Anguria", "Palla da bowling", "Portatile"],
    "ja": ["自動車", "グランドピアノ", "オートバイ", "冷蔵庫", "洗濯機", "ソファ",
           "ゴールデンレトリバー", "電子レンジ", "自転車", "スイカ", "ボウリングの球", "ノートパソコン"],
    "ko": ["자동차", "그랜드 피아노", "오토바이", "냉장고", "세탁기", "소파",
           "골든 리트리버", "전자레인지", "자전거", "수박", "볼링공", "노트북"],
    "ms": ["Kereta", "Piano besar", "Motosikal", "Peti sejuk", "Mesin basuh", "Sofa",
           "Golden retriever", "Ketuhar gelombang mikro", "Basikal", "Tembikai", "Bola boling", "Komputer riba"],
    "nl": ["Auto", "Vleugel", "Motor", "Koelkast", "Wasmachine", "Bank",
           "Golden retriever", "Magnetron", "Fiets", "Watermeloen", "Bowlingbal", "Laptop"],
    "no": ["Bil", "Flygel", "Motorsykkel", "Kjøleskap", "Vaskemaskin", "Sofa",
           "Golden retriever", "Mikrobølgeovn", "Sykkel", "Vannmelon", "Bowlingkule", "Bærbar PC"],
    "pl": ["Samochód", "Fortepian", "Motocykl", "Lodówka", "Pralka", "Kanapa",
           "Golden retriever", "Kuchenka mikrofalowa", "Rower", "Arbuz", "Kula do kręgli", "Laptop"],
    "pt": ["Carro", "Piano de cauda", "Moto", "Geladeira", "Máquina de lavar", "Sofá",
           "Golden retriever", "Micro-ondas", "Bicicleta", "Melancia", "Bola de boliche", "Notebook"],
    "pt-PT": ["Carro", "Piano de cauda", "Mota", "Frigorífico", "Máquina de lavar roupa", "Sofá",
              "Golden retriever", "Micro-ondas", "Bicicleta", "Melancia", "Bola de bowling", "Portátil"],
    "ro": ["Mașină", "Pian cu coadă", "Motocicletă", "Frigider", "Mașină de spălat", "Canapea",
           "Golden retriever", "Cuptor cu microunde", "Bicicletă", "Pepene verde", "Bilă de bowling", "Laptop"],
    "ru": ["Автомобиль", "Рояль", "Мотоцикл", "Холодильник", "Стиральная машина", "Диван",
           "Золотистый ретривер", "Микроволновая печь", "Велосипед", "Арбуз", "Шар для боулинга", "Ноутбук"],
    "sk": ["Auto", "Koncertné krídlo", "Motorka", "Chladnička", "Práčka", "Pohovka",
           "Zlatý retríver", "Mikrovlnná rúra", "Bicykel", "Melón", "Bowlingová guľa", "Notebook"],
    "sv": ["Bil", "Flygel", "Motorcykel", "Kylskåp", "Tvättmaskin", "Soffa",
           "Golden retriever", "Mikrovågsugn", "Cykel", "Vattenmelon", "Bowlingklot", "Bärbar dator"],
    "th": ["รถยนต์", "แกรนด์เปียโน", "รถจักรยานยนต์", "ตู้เย็น", "เครื่องซักผ้า", "โซฟา",
           "โกลเดน รีทรีฟเวอร์", "เตาไมโครเวฟ", "จักรยาน", "แตงโม", "ลูกโบว์ลิ่ง", "แล็ปท็อป"],
    "tr": ["Araba", "Kuyruklu piyano", "Motosiklet", "Buzdolabı", "Çamaşır makinesi", "Kanepe",
           "Golden retriever", "Mikrodalga fırın", "Bisiklet", "Karpuz", "Bowling topu", "Dizüstü bilgisayar"],
    "uk": ["Автомобіль", "Рояль", "Мотоцикл", "Холодильник", "Пральна машина", "Диван",
           "Золотистий ретривер", "Мікрохвильова піч", "Велосипед", "Кавун", "Куля для боулінгу", "Ноутбук"],
    "vi": ["Ô tô", "Đàn piano lớn", "Xe máy", "Tủ lạnh", "Máy giặt", "Ghế sofa",
           "Chó Golden Retriever", "Lò vi sóng", "Xe đạp", "Quả dưa hấu", "Quả bóng bowling", "Máy tính xách tay"],
    "zh": ["汽车", "三角钢琴", "摩托车", "冰箱", "洗衣机", "沙发",
           "金毛寻回犬", "微波炉", "自行车", "西瓜", "保龄球", "笔记本电脑"],
    "zh-Hant": ["汽車", "平台鋼琴", "機車", "冰箱", "洗衣機", "沙發",
                "黃金獵犬", "微波爐", "腳踏車", "西瓜", "保齡球", "筆記型電腦"],
}

# The app's locales besides "en" (l10n/supported_locales.cpp), and the
# language each regional one takes its names from.
LOCALES = ["ar", "ar-SA", "ar-EG", "ca", "cs", "da", "de", "de-DE", "el", "en-AU", "en-CA", "en-GB",
           "en-US", "es", "es-ES", "es-MX", "fi", "fr", "fr-CA", "fr-FR", "he", "hi", "hr", "hu",
           "id", "it", "ja", "ko", "ms", "nl", "nl-NL", "no", "pl", "pt", "pt-BR", "pt-PT",
           "ro", "ru", "sk", "sv", "th", "tr", "uk", "vi", "zh", "zh-Hans", "zh-Hant"]


def names_for(locale):
    if locale in NAMES:
        return NAMES[locale]
    if locale == "zh-Hans":
        return NAMES["zh"]
    return NAMES[locale.split("-")[0]]


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    out = root / "assets" / "json" / "weight_equivalents"
    out.mkdir(parents=True, exist_ok=True)
    for locale in ["en"] + LOCALES:
        names = names_for(locale)
        assert len(names) == len(WEIGHTS) and len(set(names)) == len(names), locale
        data = {name: weight for name, weight in zip(names, WEIGHTS)}
        text = json.dumps(data, ensure_ascii=False, indent=2) + "\n"
        (out / f"weight_equivalents_{locale}.json").write_text(text, encoding="utf-8")
    print(f"wrote {len(LOCALES) + 1} files to {out.relative_to(root)}")


if __name__ == "__main__":
    main()
