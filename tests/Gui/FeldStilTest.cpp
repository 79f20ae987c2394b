#include "Gui/FeldStil.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A field in a group box, as on a page; the style goes to both.
struct TSeite {
    explicit TSeite(QStyle& stil) : feld(new QLineEdit(QStringLiteral("1.234,56"), &gruppe))
    {
        gruppe.setStyle(&stil);
        feld->setStyle(&stil);
        auto* layout = new QVBoxLayout(&gruppe);
        layout->addWidget(feld);
        gruppe.resize(220, 80);
    }
    QImage Bild() { return gruppe.grab().toImage(); }

    QGroupBox gruppe{QStringLiteral("Abzüge")};
    QLineEdit* feld;
};

struct Fall {
    const char* name;
    std::function<void(QLineEdit&)> aendern;
};

const Fall kFaelle[] = {
    {"plain", [](QLineEdit&) {}},
    {"read_only_colours",
     [](QLineEdit& feld) {
         QPalette palette = feld.palette();
         palette.setColor(QPalette::Base, palette.color(QPalette::Button));
         feld.setPalette(palette);
     }},
    {"disabled", [](QLineEdit& feld) { feld.setEnabled(false); }},
    {"narrower", [](QLineEdit& feld) { feld.setFixedWidth(90); }},
};

class FeldStilTest : public testing::TestWithParam<Fall> {
protected:
    void SetUp() override { QPixmapCache::clear(); }
    void TearDown() override { QPixmapCache::clear(); }
};

// The copied panel looks exactly like the drawn one, also after a field of another look filled
// the cache.
TEST_P(FeldStilTest, AFieldLooksAsTheStyleDrawsIt)
{
    std::unique_ptr<QStyle> basis(QStyleFactory::create(QStringLiteral("Fusion")));
    TFeldStil stil(QStyleFactory::create(QStringLiteral("Fusion")));
    TSeite vorher(stil);
    vorher.Bild();

    TSeite gezeichnet(*basis);
    TSeite kopiert(stil);
    GetParam().aendern(*gezeichnet.feld);
    GetParam().aendern(*kopiert.feld);
    const QImage erwartet = gezeichnet.Bild();
    ASSERT_FALSE(erwartet.isNull());
    EXPECT_EQ(kopiert.Bild(), erwartet);
    EXPECT_EQ(kopiert.Bild(), erwartet) << "from the cache";
}

INSTANTIATE_TEST_SUITE_P(Gui, FeldStilTest, testing::ValuesIn(kFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
