// The README's figures are the build's own: its table of pictures is compared with the pictures
// the generator drew in this build.
#include "catalogue/catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString withSeparators(qint64 n) {
    QString digits = QString::number(n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) {
        digits.insert(i, QLatin1Char(','));
    }
    return digits;
}

// The table as the README shows it, made from the pictures in `folder`.
QString pictureTable(const QString& folder) {
    struct Picture {
        QString file;
        QString what;
    };
    std::vector<Picture> pictures{{QStringLiteral("IC.jpg"), QStringLiteral("province map")}};
    for (const auto& city : velmora::catalogue::CityDirectories) {
        pictures.push_back({latin1(city.picture) + QStringLiteral(".jpg"), latin1(city.caption)});
    }
    pictures.push_back(
        {QStringLiteral("overview.bmp"), QStringLiteral("overview (24-bit bitmap)")});
    pictures.push_back({QStringLiteral("velmora.ico"), QStringLiteral("window icon")});

    QStringList lines{QStringLiteral("| Picture | Size (pixels) | Bytes |"),
                      QStringLiteral("|---|---|---|")};
    qint64 total = 0;
    for (const Picture& picture : pictures) {
        const QString path = folder + QLatin1Char('/') + picture.file;
        QImageReader reader(path);
        QStringList sizes;
        do {
            sizes
                << QStringLiteral("%1 x %2").arg(reader.size().width()).arg(reader.size().height());
        } while (reader.jumpToNextImage());
        const qint64 bytes = QFileInfo(path).size();
        total += bytes;
        lines << QStringLiteral("| `%1`: %2 | %3 | %4 |")
                     .arg(picture.file, picture.what, sizes.join(QStringLiteral(", ")),
                          withSeparators(bytes));
    }
    lines << QStringLiteral("| all %1, embedded | | %2 |")
                 .arg(pictures.size())
                 .arg(withSeparators(total));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The text between the README's two markers of the generated table.
QString readmeTable() {
    QFile file(QStringLiteral(VELMORA_README));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QString begin =
        QStringLiteral("<!-- picture table: made by the build, checked by a test -->\n");
    const QString end = QStringLiteral("<!-- end of picture table -->");
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end);
    if (from < 0 || to < from) {
        return {};
    }
    return text.mid(from + begin.size(), to - from - begin.size());
}

TEST(Readme, PictureTableIsTheBuildsOwn) {
    const QString expected = pictureTable(QStringLiteral(VELMORA_PICTURE_DIR));
    EXPECT_EQ(readmeTable().toStdString(), expected.toStdString())
        << "Put this table between the README's markers:\n"
        << expected.toStdString();
}

} // namespace
