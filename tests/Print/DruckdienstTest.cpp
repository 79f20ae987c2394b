// Printing on the queues of a print service of the test's own: a job the service takes arrives;
// a queue that refuses jobs, or is gone, is said with the service's reason before the job, and
// also when it starts refusing while the job is drawn.
#include "Print/Druckdienst.h"
#include "Print/DruckCanvas.h"
#include "Print/QtDruckCanvas.h"
#include "Print/VtDruck.h"
#include "PrivaterDruckdienst.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class TTestDruck : public TVtDruck {
public:
    std::function<void()> waehrendDesDrucks;
    void DruckeSeite() override
    {
        Kopfzeile("Auftrag");
        if (waehrendDesDrucks)
            waehrendDesDrucks();
    }
};

class DruckdienstTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (m_dienst.nichtInstalliert)
            GTEST_SKIP() << m_dienst.fehler.toStdString();
        ASSERT_TRUE(m_dienst.Laeuft()) << m_dienst.fehler.toStdString();
        for (const char* queue : {"Weiter", "Abweiser", "Weg"})
            ASSERT_TRUE(m_dienst.Einrichten(queue)) << m_dienst.fehler.toStdString();
    }
    // Prints on `queue`, chosen while it takes jobs; "" when the job arrived, else the message.
    std::string Drucken(const QString& queue, const std::function<void()>& vorher,
                        const std::function<void()>& waehrendDesDrucks)
    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setPrinterName(queue);
        EXPECT_EQ(drucker.printerName(), queue);
        EXPECT_EQ(drucker.outputFormat(), QPrinter::NativeFormat);
        if (vorher)
            vorher();
        TTestDruck druck;
        druck.waehrendDesDrucks = waehrendDesDrucks;
        try {
            TQtDruckAuftrag auftrag(drucker);
            druck.Drucken(auftrag);
        } catch (const EDruckFehler& e) {
            return e.what();
        }
        return {};
    }
    TPrivaterDruckdienst m_dienst;
};

TEST_F(DruckdienstTest, RefusalIsSaidWithTheServicesReason)
{
    const auto abweisen = [this] { EXPECT_TRUE(m_dienst.Abweisen("Abweiser", "Papier leer")); };
    const auto loeschen = [this] { EXPECT_TRUE(m_dienst.Loeschen("Weg")); };
    const struct {
        const char* name;
        QString queue;
        std::function<void()> vorher;
        std::function<void()> waehrend;
        std::string meldung;
    } faelle[] = {
        {"takes_the_job", "Weiter", {}, {}, ""},
        {"refuses_before",
         "Abweiser",
         abweisen,
         {},
         "Der Drucker „Abweiser“ nimmt keine Aufträge an: Papier leer"},
        {"gone_before", "Weg", loeschen, {}, "Der Drucker „Weg“ ist nicht mehr eingerichtet."},
        {"refuses_while_drawn",
         "Abweiser",
         {},
         abweisen,
         "Der Drucker „Abweiser“ nimmt keine Aufträge an: Papier leer"},
        {"gone_while_drawn", "Weg", {}, loeschen, "Der Drucker „Weg“ ist nicht mehr eingerichtet."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(m_dienst.Einrichten(fall.queue)) << m_dienst.fehler.toStdString();
        const int vorher = LetzterAuftrag(fall.queue.toStdString());
        EXPECT_EQ(Drucken(fall.queue, fall.vorher, fall.waehrend), fall.meldung)
            << m_dienst.Log().toStdString();
        if (fall.meldung.empty()) {
            EXPECT_GT(LetzterAuftrag(fall.queue.toStdString()), vorher);
        }
    }
}

TEST(Druckdienst, UnreachableServiceIsSaid)
{
    // The tests' own main points the service at a socket that cannot exist.
    const std::string meldung = DruckerAbweisung("Buero");
    EXPECT_EQ(meldung.rfind("Der Druckdienst ist nicht erreichbar: ", 0), 0u) << meldung;
}

} // namespace
