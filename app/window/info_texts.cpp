/*
 * Builds the lines of two fixed texts anew at each call, as string lists that the caller then
 * owns.
 */
#include "app/window/info_texts.h"

namespace velmora::app {

QStringList doomstoneInfoLines() {
    return {
        QStringLiteral("All Doomstones can be activate "),
        QStringLiteral("only "),
        QStringLiteral("between 6pm and 8am."),
        QStringLiteral("You can have all powers of "),
        QStringLiteral("The Heavenly Doomstones at "),
        QStringLiteral("once."),
        QStringLiteral("You can have only one power of "),
        QStringLiteral("The Birtsigns Doomstones at once."),
        QStringLiteral("To activate The Heavenly "),
        QStringLiteral("Doomstone "),
        QStringLiteral("you must have difference between "),
        QStringLiteral("Fame and Infame at some level."),
    };
}

// VELMORA_VERSION is joined to its neighbours by the preprocessor, so it must be a macro holding a
// plain string literal. The empty strings are the blank lines between blocks. The contact address
// is converted with its explicit size because a string_view need not end in a null, and its
// characters must stay within Latin-1.
QStringList mapInfoLines() {
    return {
        QStringLiteral("Interactive Map of Velmora"),
        QStringLiteral("[version " VELMORA_VERSION "]"),
        QStringLiteral("By the Map of Velmora team"),
        QString(),
        QStringLiteral("Exclusive for"),
        QStringLiteral("The Velmora Atlas"),
        QStringLiteral("[atlas.velmora.example]"),
        QString(),
        QStringLiteral("Contact, clues, opinions:"),
        QString::fromLatin1(ContactAddress.data(), static_cast<qsizetype>(ContactAddress.size())),
        QStringLiteral("Beta tests: the Velmora map team"),
        QString(),
        QStringLiteral("All rights reserved."),
    };
}

} // namespace velmora::app
