// The tableau files a page script may name: a plain .tbl name in the page's own folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/model/message_text.h"
#include "host/scripting/page_files.h"

namespace tablaris {
namespace {

class PageFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(root_.path()).mkdir("les"));
    ASSERT_TRUE(QDir(folder()).mkdir("map.tbl"));
    Touch(folder() + "/eigen.tbl");
    Touch(root_.filePath("buiten.tbl"));
    ASSERT_TRUE(QFile::link("eigen.tbl", folder() + "/ook.tbl"));
    ASSERT_TRUE(QFile::link(root_.filePath("buiten.tbl"), folder() + "/naar-buiten.tbl"));
    ASSERT_TRUE(QFile::link("../nergens.tbl", folder() + "/los.tbl"));
  }

  QString folder() const { return root_.filePath("les"); }
  static void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  PageFile Resolve(const std::string& name) {
    return ResolvePageFile(folder().toStdString(), name);
  }

  QTemporaryDir root_;
};

TEST_F(PageFilesTest, APlainTableauNameIsThatFileInThePagesFolder) {
  for (const char* name : {"eigen.tbl", "nieuw.tbl", "HOOFD.TBL", "ook.tbl", "met spatie.tbl"}) {
    SCOPED_TRACE(name);
    const PageFile file = Resolve(name);
    EXPECT_EQ(file.refusal, "");
    EXPECT_EQ(file.path, QDir(folder()).canonicalPath().toStdString() + "/" + name);
  }
}

TEST_F(PageFilesTest, EveryOtherNameIsRefusedWithTheNameInTheReason) {
  const std::string absolute = root_.filePath("buiten.tbl").toStdString();
  for (const std::string& name :
       {std::string(""), absolute, std::string("../buiten.tbl"), std::string("map.tbl/x.tbl"),
        std::string("..\\buiten.tbl"), std::string(".."), std::string("."), std::string(".tbl"),
        std::string("les.txt"), std::string("les.tbl.txt"), std::string("les.tbl\n"),
        std::string("les\0.tbl", 8), std::string("map.tbl"), std::string("naar-buiten.tbl"),
        std::string("los.tbl")}) {
    SCOPED_TRACE(name);
    const PageFile file = Resolve(name);
    EXPECT_EQ(file.path, "");
    EXPECT_NE(file.refusal.find("(" + ShownInMessage(name) + ")"), std::string::npos)
        << file.refusal;
    EXPECT_EQ(file.refusal.find_first_of(std::string("\0\n", 2)), std::string::npos)
        << "a NUL would cut the message, a line feed break it";
  }
}

TEST_F(PageFilesTest, APageInAFolderThatIsGoneReachesNoFile) {
  const PageFile file = ResolvePageFile(root_.filePath("weg").toStdString(), "eigen.tbl");
  EXPECT_EQ(file.path, "");
  EXPECT_NE(file.refusal, "");
}

}  // namespace
}  // namespace tablaris
