// The shared block: every value exchanged with the design menu program. The
// members carry the design's own names and stand in the block's order; the
// routines read and write them in place. Lists and tables count from 1.
//
// Sizes: what the caller supplied, padded by the loader to at least what the
// program relies on (see padToMinimumSizes); the writer writes them as they
// are. Items the program does not know travel in `foreign`, in place.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/tables.hpp"
#include "platform/text.hpp"

namespace varnok {

struct SharedBlock {
  int EditMode = 0;
  Text DataPrefix;
  Text ProgramPrefix;
  Text DesignStatus = " ";
  int CursorBottomLine = 7;
  int PromptRow = 22;
  int HintRow = 25;
  int RelationRecordWords = 100;
  int InputCharLimit = 126;
  Text CharMapTo;
  Text CharMapFrom;
  Text AccessNames = "READ WRITE";
  Text IntensityNames = "NORMALBRIGHTHIDDEN";
  Text ColorNames;
  int DesignIndex = 1;
  int LookupMax = 10;
  int BottomRow = 25;
  int MaxCalcStatements = 20;
  Text QuantityLetters = "QI$";
  List<Text> FrameChars{"FrameChars", 6};  // horizontal, vertical, top-left, top-right, bottom-left, bottom-right
  int WorkLeft = 2;
  int WorkWidth = 78;
  int ScreenWidth = 80;
  int CalcSlotLimit = 20;
  int MaxCalcGroups = 10;
  Text CalcOperators = "+-*/^<>";
  int FrameStyle = 0;
  Text HelpLastCode;
  int HelpEnabled = 0;
  Text HelpFileName;
  int HelpRecordLength = 0;
  int HelpCodeArea = 1;
  int HideHidden = 0;
  Text DesignFileName;
  Text ControlFileName;
  Text FormScreenName;
  int FieldCount = 0;
  int AppFileCount = 0;
  int DesignExists = 0;
  Text AppCode;
  int FormPages = 1;
  int FormTop = 1;
  int FormLeft = 1;
  Text AppDrive = " ";
  Text AppDirectory;
  int RelationLineMax = 8;
  int MaxProcedureReports = 5;
  int DesignFunction = 1;
  int KeyLocked = 0;
  int DialogLeft = 2;
  int LookupCount = 0;
  int HelpFound = 0;
  Text RelationFileName;
  int RelationCount = 0;
  List<int> ColorBackground{"ColorBackground"};
  Table<Text> MenuTexts{"MenuTexts"};   // MenuTexts(c, n), c = 1..3
  Table<int> HelpLayout{"HelpLayout"};  // HelpLayout(c, a), c = 1..5
  List<int> HelpIndexInfo{"HelpIndexInfo"};
  List<Text> HelpPageCodes{"HelpPageCodes"};
  List<int> HelpPageRecords{"HelpPageRecords"};
  List<int> FeatureLevels{"FeatureLevels"};
  List<Text> NoteLines{"NoteLines"};
  List<int> MenuItems{"MenuItems"};
  List<Text> FieldLabel{"FieldLabel"};
  Table<int> FieldTable{"FieldTable"};  // FieldTable(c, f), c = 1..16
  List<Text> FieldFormat{"FieldFormat"};
  List<Text> FieldSpecs{"FieldSpecs"};
  List<Text> AppAccessKey{"AppAccessKey"};
  List<Text> AppAccessName{"AppAccessName"};
  List<Text> AppFileName{"AppFileName"};
  List<Text> DesignDescriptors{"DesignDescriptors"};
  Table3<int> FieldSpecCode{"FieldSpecCode"};        // FieldSpecCode(j, k, f), j = 1..3, k = 1..2
  Table<int> LookupTable{"LookupTable"};             // LookupTable(k, c), c = 1..4
  Table<Text> LookupNames{"LookupNames"};            // LookupNames(k, c), c = 1..2 + copy limit
  Table3<int> LookupCopyFields{"LookupCopyFields"};  // LookupCopyFields(k, m, j), j = 1..2
  Table3<int> CalcSlots{"CalcSlots"};                // CalcSlots(j, g, n)
  Table<int> CalcSlotCount{"CalcSlotCount"};         // CalcSlotCount(g, n)
  Table3<int> CalcOperands{"CalcOperands"};          // CalcOperands(i, k, n), i = 1..2
  List<Text> CalcConstants{"CalcConstants"};         // CalcConstants(n)
  Table<int> RelationMatrix{"RelationMatrix"};       // RelationMatrix(cell, line), cells 1..11

  // Items only the sibling programs use, and the platform's "$drives"
  // setting: name and JSON text, with the name of the known item they
  // followed in the file ("" when they came first), so they are written back
  // in place. An item read from a file keeps its name as the file spelled it
  // (`key`, quotes and escapes included) and `json` as it stood there, and
  // both are written back exactly; an item the program made (`key` empty)
  // is written in the writer's own layout.
  struct Foreign {
    std::string name;
    std::string json;
    std::string after;
    std::string key;
  };
  std::vector<Foreign> foreign;

  // Grows every list and table to at least the sizes the program relies on
  // (derived from FieldCount, LookupMax, the calculation limits, ...).
  void padToMinimumSizes();
};

}  // namespace varnok
