/*
 * Builds the field list and the event rules of format 24-1, covering engine, transmission,
 * hydraulic and brake values. Engine, Service and CriticalNames each take a translation context
 * and build parts that GetItems joins; Engine supplies the record stamp, so it leads the list.
 * GetEvents refers to those fields by their names, so a field name changed in one place has to
 * change in the other. Both Get functions allocate with new and return the result without keeping
 * it.
 */
#include "tpchr24_1.h"

#include "decoderkit.h"
#include "eventcondgroup.h"

using namespace DecoderKit;

// Returns the stamp followed by rpm, speed and fuel level; recordStamp(context) starts the chain
// and each << appends, so the stamp comes first.
QList<RecordItem> Tpchr24_1::Engine(const char *context)
{
    // This local tr shadows the class's tr, so texts here translate under the caller's context
    // rather than under Tpchr24_1.
    const FieldTexts tr(context);
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // clang-format off
    return recordStamp(context)
        << RecordItem(RecordItem::Integer, "Rpm", tr("Engine rpm"), tr("rpm"), 0, 0, 3500, 3500, asUInt<U16<8>, 65530>, shown)
        << RecordItem(RecordItem::Integer, "Speed", tr("Speed"), tr("kmh"), 0, asUInt<U8<15>>, shown)
        << RecordItem(RecordItem::Integer, "FuelLevel", tr("Fuel level"), "%", 0, asUInt<U8<14>>, shown);
    // clang-format on
}

// Two digit fields over bytes 4 to 6: service flags from bits 5.2, 5.5 and 6.2, and filter states
// from byte 4 bits 1, 2, 5, 6, 7 and byte 5 bits 6, 7. FilterClogged position 0 is the same bit
// that CriticFlags reads at position 2.
QList<RecordItem> Tpchr24_1::Service(const char *context)
{
    // Same context shadowing as in Engine.
    const FieldTexts tr(context);
    const RecordItem::FieldVisibility shown = RecordItem::Shown;
    // clang-format off
    return {
        RecordItem(RecordItem::StateDigits, "ServiceFlags", tr("Service"), {tr("0 = Not set"), tr("1 = Set")},
                   {tr("Battery no charging"), tr("Check engine"), tr("Need service")},
                   digits<Bit<5, 2>, Bit<5, 5>, Bit<6, 2>>, shown),
        RecordItem(RecordItem::StateDigits, "FilterClogged", tr("Filters clogged"), {tr("0 = Ok"), tr("1 = Clogged")},
                   {tr("Ai filter cloggedr"), tr("Transmission oil filter clogged"), tr("Engine oil filter clogged"),
                    tr("Rudder filter clogged"), tr("Attachment filter clogged"), tr("Pressurized filter clogged"),
                    tr("Sink filter clogged")},
                   digits<Bit<4, 1>, Bit<4, 2>, Bit<4, 5>, Bit<4, 6>, Bit<4, 7>, Bit<5, 6>, Bit<5, 7>>, shown)};
    // clang-format on
}

// Eight names, one for each CriticFlags accessor in GetItems, in the same order.
QStringList Tpchr24_1::CriticalNames(const char *context)
{
    const FieldTexts tr(context);
    return {tr("Critical water temp"),
            tr("Emergency transmission oil pressure"),
            tr("Critical engine oil temp"),
            tr("Invalid oil level in hydraulic tank"),
            tr("Critical hydrosystem temp"),
            tr("Emergency pressure brake I stage"),
            tr("Emergency pressure brake II stage"),
            tr("Emergency transmission oil pressure")};
}

QList<RecordItem> *Tpchr24_1::GetItems()
{
    const RecordItem::FieldVisibility shown = RecordItem::Shown;

    // Allocated with new and returned as is; nothing here keeps or frees it.
    QList<RecordItem> *items = new QList<RecordItem>;
    // clang-format off
    *items
        << Engine("Tpchr24_1")
        // raw 65535: no data
        << RecordItem(RecordItem::Number, "WaterTemp", tr("Water temp"), tr("C"), 1, -50, 100, 100, asDouble<U16<10>, 65534>, shown)
        << RecordItem(RecordItem::Number, "EnginePress", tr("Engine pressure"), tr("bar"), 1, 1, 7, 8, float32Below<16, 65535>, shown)
        << RecordItem(RecordItem::Number, "TransTemp", tr("Transmission temp"), tr("C"), 1, asDouble<U16<12>, 254>, shown)
        << RecordItem(RecordItem::Number, "TransPress", tr("Transmission pressure"), tr("bar"), 1, 10, 13, 14.5, float32Below<20, 65535>, shown)
        << RecordItem(RecordItem::Number, "PneumoPress", tr("Pneumo pressure"), tr("bar"), 1, float32Below<24, 65535>, shown)
        << RecordItem(RecordItem::StateDigits, "InfoFlags", tr("Info flags"), {tr("0 = Disabled"), tr("1 = Enabled")},
                      {tr("Rear axle"), tr("Transmission stoppers"), tr("Thermostat"), tr("Heater")},
                      digits<Bit<5, 3>, Bit<5, 4>, Bit<6, 4>, Bit<6, 5>>, shown)
        << Service("Tpchr24_1")
        // position 2 reads the bit of the air filter too
        << RecordItem(RecordItem::StateDigits, "CriticFlags", tr("Critical flags"), {tr("0 = Not set"), tr("1 = Set")},
                      CriticalNames("Tpchr24_1"),
                      digits<Bit<4, 0>, Bit<4, 3>, Bit<4, 1>, Bit<5, 0>, Bit<5, 1>, Bit<6, 0>, Bit<6, 1>, Bit<6, 3>>, shown);
    // clang-format on
    return items;
}

// Each rule pairs one or more conditions with a message. Single-condition rules watch one digit
// position of a StateDigits field; the others compare numeric fields against thresholds.
EventCondGroup *Tpchr24_1::GetEvents()
{
    typedef EventCondition C;
    const int any = EventRule::Any;
    const int all = EventRule::All;
    const int atLeast = EventCondition::AtLeast;
    const int atMost = EventCondition::AtMost;
    // These names must match the names given in GetItems and Engine exactly.
    const QString service = QStringLiteral("ServiceFlags");
    const QString filters = QStringLiteral("FilterClogged");
    const QString critic = QStringLiteral("CriticFlags");
    const QString rpm = QStringLiteral("Rpm");
    // Transmission pressure bands: at most 10 is Min, 13 to 14.499 is Warn and at least 14.5 is
    // Max. So exactly 14.5 gives Max and not Warn, and values strictly between 10 and 13 give
    // none.
    const QString trans = QStringLiteral("TransPress");
    // Engine pressure gives Min at 1 or below and Max at 8 or above.
    const QString engine = QStringLiteral("EnginePress");
    // running (rpm at least 10) is part of every multi-condition rule, each combined with all, so
    // none of them fires while rpm is below 10. Battery no charging therefore needs rpm from 10 to
    // 501 plus service digit 0 set.
    const C running(rpm, atLeast, 10.0f);

    // Allocated with new and returned; nothing here keeps or frees it.
    EventCondGroup *group = new EventCondGroup;
    // Digit tests: position p = 1; filter texts when the digit falls from 1 to 0.
    // clang-format off
    group->rules
        << EventRule(C(service, 1, 1u), tr("Check engine"), any)
        << EventRule(C(service, 2, 1u), tr("Need service"), any)
        << EventRule(C(filters, 0, 0u, 1u), tr("Air filter clogged"), any)
        << EventRule(C(filters, 1, 0u, 1u), tr("Transmission oil filter clogged"), any)
        << EventRule(C(filters, 2, 0u, 1u), tr("Engine oil filter clogged"), any)
        << EventRule(C(filters, 3, 0u, 1u), tr("Rudder filter clogged"), any)
        << EventRule(C(filters, 4, 0u, 1u), tr("Attachment filter clogged"), any)
        << EventRule(C(filters, 5, 0u, 1u), tr("Pressurized filter clogged"), any)
        << EventRule(C(filters, 6, 0u, 1u), tr("Sink filter clogged"), any)
        << EventRule(C(critic, 0, 1u), tr("Critical water temp"), any)
        << EventRule(C(critic, 1, 1u), tr("Emergency transmission oil pressure"), any)
        << EventRule(C(critic, 2, 1u), tr("Critical engine oil temp"), any)
        << EventRule(C(critic, 3, 1u), tr("Invalid oil level in hydraulic tank"), any)
        << EventRule(C(critic, 4, 1u), tr("Critical hydrosystem temp"), any)
        << EventRule(C(critic, 5, 1u), tr("Emergency pressure brake I stage"), any)
        << EventRule(C(critic, 6, 1u), tr("Emergency pressure brake II stage"), any)
        << EventRule(C(critic, 7, 1u), tr("Emergency transmission oil pressure"), any)
        << EventRule(C(critic, 8, 1u), tr("Watercool low level"), any)
        << EventRule(C(critic, 9, 1u), tr("Sleppage over 20%"), any)
        << EventRule({C(rpm, atMost, 501.0f), running, C(service, 0, 1u)}, tr("Battery no charging"), all)
        << EventRule({running, C(QStringLiteral("WaterTemp"), atLeast, 100.0f)}, tr("Max water temp"), all)
        << EventRule({running, C(engine, atMost, 1.0f)}, tr("Min engine pressure"), all)
        << EventRule({running, C(engine, atLeast, 8.0f)}, tr("Max engine pressure"), all)
        << EventRule({running, C(trans, atMost, 10.0f)}, tr("Min transmission pressure"), all)
        << EventRule({running, C(trans, atLeast, 13.0f), C(trans, atMost, 14.499f)}, tr("Warn transmission pressure"), all)
        << EventRule({running, C(trans, atLeast, 14.5f)}, tr("Max transmission pressure"), all);
    // clang-format on
    return group;
}
