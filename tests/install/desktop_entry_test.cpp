// The menu entry and the tableau file type as the desktop reads them, from the files that an
// installation puts in share/applications and share/mime/packages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/install/desktop_data.h"
#include "tests/support/run_process.h"

namespace tablaris {
namespace {

// Throws when the example cannot be opened, so no test goes on with empty bytes.
QByteArray Example() {
  QFile example(EXAMPLES_DIR "/werkvoorbeeld.tbl");
  if (!example.open(QIODevice::ReadOnly)) throw std::runtime_error("no example");
  return example.readAll();
}

TEST(DesktopEntry, PassesTheValidatorWithoutAWord) {
  const Outcome check = RunProcess("desktop-file-validate", {PACKAGING_DIR "/varo.desktop"});
  EXPECT_EQ(check.exitCode, 0);
  // Both streams are joined, so a mere warning fails the test even when the exit code is 0.
  EXPECT_EQ(check.out + check.err, "");
}

TEST(DesktopEntry, NamesAndDescribesTheProgramInDutchToo) {
  QFile entry(PACKAGING_DIR "/varo.desktop");
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
  for (const char* key : {"Name[nl]=", "Comment[nl]="}) {
    SCOPED_TRACE(key);
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const QString& l) { return l.startsWith(key); });
    ASSERT_NE(line, lines.end());
    // A line no longer than its key has an empty translation.
    EXPECT_GT(line->size(), QString(key).size());
  }
}

// The data folder is laid out as an installation would have it, and the database must be built
// after the copy, or the new type is unknown to the look-up.
TEST(TableauType, IsKnownByItsFirstLineAloneNotByItsName) {
  QTemporaryDir dir(BUILD_DIR "/tableau-type-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  const QString data = dir.filePath("share");
  ASSERT_TRUE(QDir().mkpath(data + "/mime/packages"));
  ASSERT_TRUE(
      QFile::copy(PACKAGING_DIR "/tablaris-mime.xml", data + "/mime/packages/tablaris.xml"));
  UpdateMimeDatabase(data);
  const QProcessEnvironment desktop = DesktopEnvironment(data, dir.filePath("home"));

  const QByteArray example = Example();
  QByteArray edited = example;
  // The type must survive an editor that turns CRLF line ends into LF.
  edited.replace("\r\n", "\n");
  // The example is recognised even without an extension, while a letter named .tbl stays plain
  // text. "Tablarisch" shares its first 8 letters with the title, so a match on the beginning
  // alone would be wrong. The last row gives its length, 7, because its first byte is a NUL.
  const struct {
    const char* name;
    QByteArray bytes;
    const char* type;
  } files[] = {
      {"werkvoorbeeld.tbl", example, kTableauType},
      {"op-linux-bewerkt.tbl", edited, kTableauType},
      {"zonder-naam", example, kTableauType},
      {"brief.tbl", "Beste lezer,\r\n", "text/plain"},
      {"spatie.tbl", QByteArray(example).replace(0, 8, "Tablaris "), "text/plain"},
      {"langer.tbl", "Tablarisch\r\n 1 \r\n", "text/plain"},
      {"tabel.tbl", QByteArray("\x00\x01\x02\x03TBL", 7), "application/octet-stream"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    QFile file(dir.filePath(f.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(f.bytes), f.bytes.size());
    // Closing writes out what QFile still holds in its buffer; gio, another process, would
    // otherwise find an empty file.
    file.close();
    EXPECT_EQ(ContentType(desktop, file.fileName()), f.type);
  }
}

}  // namespace
}  // namespace tablaris
