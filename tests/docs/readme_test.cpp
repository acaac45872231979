// The README's figures are the build's own: its table of pictures is compared with the pictures
// the generator drew in this build, its table of packages with the lists the set-up script
// installs, its presets with CMakePresets.json, its limits (and the manual page's) with the
// program's, and its count of lintian overrides with the overrides file.
#include "app/start/process_limits.h"
#include "catalogue/catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <utility>

namespace {

// Passes the length along because a string_view need not end in a null character. Each byte
// becomes one character.
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Puts a comma before each group of three digits, working from the right so that an insertion does
// not shift the positions still to come. For 1234567 the commas go in at 4 and then at 1, giving
// 1,234,567; for 123 the loop starts at 0 and adds none. Expects a number that is not negative, as
// file sizes are.
QString withSeparators(qint64 n) {
    QString digits = QString::number(n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) {
        digits.insert(i, QLatin1Char(','));
    }
    return digits;
}

// The table as the README shows it, made from the pictures in `folder`.
QString pictureTable(const QString& folder) {
    // One row of the table: the file's name within the folder, and the words that describe it.
    struct Picture {
        QString file;
        QString what;
    };
    std::vector<Picture> pictures;
    // A map, then its zoom levels.
    const auto map = [&pictures](std::string_view resource, const QString& what) {
        // The order of these additions is the order of the rows, and the README is compared as one
        // text, so it has to list the pictures in the same order.
        pictures.push_back({latin1(velmora::catalogue::pictureFile(resource)), what});
        for (const int denominator : velmora::catalogue::MapLevels) {
            const std::string level = velmora::catalogue::levelResource(resource, denominator);
            pictures.push_back({latin1(velmora::catalogue::pictureFile(level)),
                                QStringLiteral("%1 at 1:%2").arg(what).arg(denominator)});
        }
    };
    map(velmora::catalogue::ProvinceMapResource, QStringLiteral("province map"));
    for (const auto& city : velmora::catalogue::CityDirectories) {
        map(city.resource, latin1(city.caption));
    }
    pictures.push_back(
        {QStringLiteral("overview.bmp"), QStringLiteral("overview (24-bit bitmap)")});
    pictures.push_back({QStringLiteral("velmora.ico"), QStringLiteral("window icon")});
    pictures.push_back({QStringLiteral("key.png"), QStringLiteral("key of the map's signs")});

    QStringList lines{QStringLiteral("| Picture | Size (pixels) | Bytes |"),
                      QStringLiteral("|---|---|---|")};
    qint64 total = 0;
    for (const Picture& picture : pictures) {
        const QString path = folder + QLatin1Char('/') + picture.file;
        QImageReader reader(path);
        QStringList sizes;
        // Reads the size before moving on, so a file with one image gives one size, and an icon
        // file with several gives them all, separated by commas. A file that cannot be read gives
        // "-1 x -1" here and 0 bytes below, which shows in the comparison as a wrong row.
        do {
            sizes
                << QStringLiteral("%1 x %2").arg(reader.size().width()).arg(reader.size().height());
        } while (reader.jumpToNextImage());
        const qint64 bytes = QFileInfo(path).size();
        total += bytes;
        // Fills all four places in one call, so a percent sign in a file name or description
        // cannot be taken for a later placeholder.
        lines << QStringLiteral("| `%1`: %2 | %3 | %4 |")
                     .arg(picture.file, picture.what, sizes.join(QStringLiteral(", ")),
                          withSeparators(bytes));
    }
    lines << QStringLiteral("| all %1, embedded | | %2 |")
                 .arg(pictures.size())
                 .arg(withSeparators(total));
    // The closing newline is part of the comparison: in the README the end marker stands on its
    // own line after the last row.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Gives an empty string when the file cannot be opened, so callers have to notice emptiness
// themselves.
QString readText(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text between two of the README's markers.
QString readmeBetween(const QString& begin, const QString& end) {
    const QString text = readText(VELMORA_README);
    // Both searches start at the top of the README and take the first occurrence. A missing
    // marker, or an end that comes before the beginning, gives an empty result.
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end);
    if (from < 0 || to < from) {
        return {};
    }
    return text.mid(from + begin.size(), to - from - begin.size());
}

// The opening marker includes its newline, so the text starts directly with the header row, as
// pictureTable's does.
QString readmeTable() {
    return readmeBetween(
        QStringLiteral("<!-- picture table: made by the build, checked by a test -->\n"),
        QStringLiteral("<!-- end of picture table -->"));
}

// A package and the task of scripts/setup.sh that installs it.
using PackageTask = std::pair<QString, QString>;

// The packages of each task's list in the set-up script, `name=(...)`, comments left out.
std::set<PackageTask> setupPackages(QString script) {
    std::set<PackageTask> packages;
    // Comments go first, because a closing bracket in one would end a list early and its words
    // would be taken for packages. The script is taken by value since it is changed here.
    script.remove(QRegularExpression(QStringLiteral("#[^\n]*")));
    // A list has to start at the beginning of a line, but may run over several, as the second
    // group takes everything up to the closing bracket. A list written foo_bar=(a b) gives the
    // pairs a with foo-bar and b with foo-bar.
    static const QRegularExpression list(QStringLiteral(R"(^(\w+)=\(([^)]*)\))"),
                                         QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : list.globalMatch(script)) {
        // Shell variable names cannot contain hyphens, so the underscores are turned into hyphens
        // before the tasks are compared with the README's.
        const QString task = m.captured(1).replace(QLatin1Char('_'), QLatin1Char('-'));
        const QString names = m.captured(2);
        for (const QString& name :
             names.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            packages.emplace(name, task);
        }
    }
    return packages;
}

// The packages the README's table names, each with its row's task.
std::set<PackageTask> readmePackages(const QString& table) {
    std::set<PackageTask> packages;
    static const QRegularExpression name(QStringLiteral("`([^`]+)`"));
    for (const QString& line : table.split(QLatin1Char('\n'))) {
        // A row starts with a bar, so cell 0 is the empty text before it, cell 1 holds the
        // packages and cell 2 the task. Lines with too few cells, the header row and the row of
        // dashes are passed over.
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 4 || cells[2].trimmed() == QStringLiteral("Task") ||
            cells[2].trimmed().startsWith(QLatin1Char('-'))) {
            continue;
        }
        for (const QRegularExpressionMatch& m : name.globalMatch(cells[1])) {
            packages.emplace(m.captured(1), cells[2].trimmed());
        }
    }
    return packages;
}

// The text with every run of white space one space, as the README's lines wrap anywhere.
QString flowed(const QString& text) { return text.simplified(); }

// The numbers standing where `pattern`'s one capture is.
std::set<std::uint64_t> figures(const QString& text, const QString& pattern) {
    // Takes the digits directly before the pattern's words, so a figure written with separators
    // would give only its last group. The patterns can use single spaces because the text is
    // flowed first.
    std::set<std::uint64_t> found;
    const QRegularExpression figure(pattern);
    for (const QRegularExpressionMatch& m : figure.globalMatch(flowed(text))) {
        found.insert(m.captured(1).toULongLong());
    }
    return found;
}

// The names in backquotes in `text`.
std::set<QString> quotedNames(const QString& text) {
    std::set<QString> names;
    static const QRegularExpression name(QStringLiteral("`([^`]+)`"));
    for (const QRegularExpressionMatch& m : name.globalMatch(text)) {
        names.insert(m.captured(1));
    }
    return names;
}

std::string describe(const std::set<QString>& names) {
    QStringList list(names.begin(), names.end());
    return list.join(QStringLiteral(", ")).toStdString();
}

// Puts each package on a line of its own, since a failure can list many of them.
std::string describe(const std::set<PackageTask>& packages) {
    std::string text;
    for (const auto& [package, task] : packages) {
        text += "  " + package.toStdString() + " (" + task.toStdString() + ")\n";
    }
    return text;
}

TEST(Readme, PictureTableIsTheBuildsOwn) {
    // The failure message holds the complete table, ready to be pasted into the README after
    // pictures have changed.
    const QString expected = pictureTable(QStringLiteral(VELMORA_PICTURE_DIR));
    EXPECT_EQ(readmeTable().toStdString(), expected.toStdString())
        << "Put this table between the README's markers:\n"
        << expected.toStdString();
}

TEST(Readme, PackageTableIsTheSetupScriptsLists) {
    const std::set<PackageTask> installed = setupPackages(readText(VELMORA_SETUP_SCRIPT));
    // If neither the script nor the README gave any packages, both differences below would be
    // empty and the test would pass without comparing anything.
    ASSERT_FALSE(installed.empty()) << "no package lists found in " << VELMORA_SETUP_SCRIPT;
    const std::set<PackageTask> told = readmePackages(
        readmeBetween(QStringLiteral("<!-- package table: the lists of scripts/setup.sh, checked "
                                     "by a test -->\n"),
                      QStringLiteral("<!-- end of package table -->")));
    // The differences are taken both ways, over pairs of package and task. A package that stands
    // under the wrong task therefore appears in both lists. The sets are already sorted, as
    // set_difference requires.
    std::set<PackageTask> untold;
    std::set_difference(installed.begin(), installed.end(), told.begin(), told.end(),
                        std::inserter(untold, untold.end()));
    std::set<PackageTask> notInstalled;
    std::set_difference(told.begin(), told.end(), installed.begin(), installed.end(),
                        std::inserter(notInstalled, notInstalled.end()));
    EXPECT_TRUE(untold.empty()) << "scripts/setup.sh installs these, and the README's package "
                                   "table does not say what for:\n"
                                << describe(untold);
    EXPECT_TRUE(notInstalled.empty())
        << "the README's package table names these, and scripts/setup.sh does not install them "
           "for that task:\n"
        << describe(notInstalled);
}

TEST(Readme, LimitsAreTheProgramsOwn) {
    using velmora::app::NeededAddressSpaceMiB;
    using velmora::app::NeededOpenFiles;
    // Comparing with a set of one number asks for two things: the figure is mentioned at least
    // once, and every mention of it agrees.
    const std::set<std::uint64_t> space{NeededAddressSpaceMiB};
    const std::set<std::uint64_t> files{NeededOpenFiles};
    for (const char* path : {VELMORA_README, VELMORA_MANUAL_PAGE}) {
        // The manual page's source breaks its lines and escapes its dashes as roff does.
        const QString text = readText(path).remove(QStringLiteral("\\"));
        ASSERT_FALSE(text.isEmpty()) << path;
        EXPECT_EQ(figures(text, QStringLiteral(R"((\d+) MiB of address space)")), space) << path;
        EXPECT_EQ(figures(text, QStringLiteral(R"((\d+) open files)")), files) << path;
    }
}

// Each configure preset the README lists has a workflow, and the README says which of them test.
TEST(Readme, PresetsAndTheirWorkflowsAreCMakePresetsOwn) {
    const QJsonObject presets =
        QJsonDocument::fromJson(readText(VELMORA_PRESETS).toUtf8()).object();
    std::set<QString> configured;
    for (const auto& preset : presets[QStringLiteral("configurePresets")].toArray()) {
        // Hidden presets exist for others to inherit from and cannot be used by name. A preset
        // without the key counts as visible, because a missing value reads as false.
        if (!preset[QStringLiteral("hidden")].toBool()) {
            configured.insert(preset[QStringLiteral("name")].toString());
        }
    }
    // Also catches a file that could not be read or parsed, since both end in an empty object.
    ASSERT_FALSE(configured.empty()) << "no configure presets in " << VELMORA_PRESETS;
    std::set<QString> workflows;
    std::set<QString> withWorkflow;
    std::set<QString> tested;
    for (const auto& workflow : presets[QStringLiteral("workflowPresets")].toArray()) {
        workflows.insert(workflow[QStringLiteral("name")].toString());
        const QJsonArray steps = workflow[QStringLiteral("steps")].toArray();
        // CMake requires a workflow's first step to be its configure preset, so this name links
        // the workflow to that preset.
        const QString preset = steps.first()[QStringLiteral("name")].toString();
        withWorkflow.insert(preset);
        for (const auto& step : steps) {
            if (step[QStringLiteral("type")].toString() == QStringLiteral("test")) {
                tested.insert(preset);
            }
        }
    }
    EXPECT_EQ(withWorkflow, configured) << "presets without a workflow, or workflows of none";

    const QString readme = readText(VELMORA_README);
    // The section is bounded by ordinary README wording rather than by comments. Rewording either
    // text leaves the section empty, and the checks below then fail.
    const QString section = readmeBetween(QStringLiteral("## Building by hand"),
                                          QStringLiteral("The package is built with"));
    std::set<QString> listed;
    for (const QString& line : section.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("| `"))) {
            // Takes only the first cell, because names in backquotes further along the row need
            // not be presets.
            listed.merge(quotedNames(line.section(QLatin1Char('|'), 1, 1)));
        }
    }
    EXPECT_EQ(listed, configured) << "the README's presets: " << describe(listed);

    // The capture stops at the first comma, so the presets that run tests have to be listed
    // without one, for instance joined by "and".
    static const QRegularExpression testing(
        QStringLiteral("each with a workflow that configures, "
                       "builds and, for ([^,]*), runs the tests"));
    const QRegularExpressionMatch said = testing.match(flowed(section));
    ASSERT_TRUE(said.hasMatch()) << "the README no longer says which workflows run the tests";
    EXPECT_EQ(quotedNames(said.captured(1)), tested)
        << "the workflows that run the tests are those of " << describe(tested);

    // Looks through the whole README, not just the section above, and compares with the names of
    // the workflows, not of the configure presets.
    static const QRegularExpression command(QStringLiteral(R"(cmake --workflow --preset (\w+))"));
    for (const QRegularExpressionMatch& m : command.globalMatch(readme)) {
        EXPECT_TRUE(workflows.contains(m.captured(1)))
            << "no workflow " << m.captured(1).toStdString();
    }
}

// The README counts the overrides the package carries, in words.
TEST(Readme, CountsTheLintianOverrides) {
    const QString file = readText(VELMORA_LINTIAN_OVERRIDES);
    qsizetype overrides = 0;
    for (const QString& line : file.split(QLatin1Char('\n'))) {
        // Counts the lines that are neither blank nor comments. A comment is recognised only if
        // its hash sign is the first character of the line.
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            ++overrides;
        }
    }
    ASSERT_GT(overrides, 0) << "no overrides in " << VELMORA_LINTIAN_OVERRIDES;
    static const QRegularExpression count(
        QStringLiteral("the (\\w+) that are on purpose are overridden"));
    const QRegularExpressionMatch said = count.match(flowed(readText(VELMORA_README)));
    ASSERT_TRUE(said.hasMatch()) << "the README no longer counts the lintian overrides";
    // A word's position plus one is its number: "three" stands at index 2 and gives 3. An unknown
    // word gives -1 and so 0, which cannot match because the count is above 0. Ten or more
    // overrides need more words here.
    const QStringList words{
        QStringLiteral("one"),   QStringLiteral("two"),   QStringLiteral("three"),
        QStringLiteral("four"),  QStringLiteral("five"),  QStringLiteral("six"),
        QStringLiteral("seven"), QStringLiteral("eight"), QStringLiteral("nine")};
    EXPECT_EQ(words.indexOf(said.captured(1)) + 1, overrides)
        << "the README says " << said.captured(1).toStdString() << "; the file has " << overrides;
}

} // namespace
