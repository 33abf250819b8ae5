// The batch window's find side: the word, the options, the runs and the result tree.

#include "app/Unitfindtree.h"

void Tfrmfindtree::BuildFindSide() {}
void Tfrmfindtree::Button2Click(TObject* /*Sender*/) {}
void Tfrmfindtree::Button3Click(TObject* /*Sender*/) {}
void Tfrmfindtree::FindInLine(const std::string& /*word*/, const std::string& /*line*/,
                              int /*lineNo*/, const std::string& /*fileName*/,
                              TTreeNode* /*fileNode*/)
{
}
std::string Tfrmfindtree::ReplaceInLine(const std::string& /*findWord*/,
                                        const std::string& /*replaceWord*/,
                                        const std::string& line, int /*lineNo*/,
                                        const std::string& /*fileName*/, TTreeNode* /*fileNode*/)
{
    return line;
}
void Tfrmfindtree::Button4Click(TObject* /*Sender*/) {}
void Tfrmfindtree::tv1Change(TTreeNode* /*node*/) {}
void Tfrmfindtree::PopupMenu1Popup(TObject* /*Sender*/) {}
void Tfrmfindtree::N1Click(TObject* /*Sender*/) {}
void Tfrmfindtree::chkdaxiaoClick(TObject* /*Sender*/) {}
void SelectHit(int /*line*/, int /*col*/, const std::string& /*word*/) {}
