#pragma once
// The record of a node of the batch window's result tree. A file node has Line and Col 0;
// a hit node the place of its hit. Paths and words are kept whole.

#include <string>

struct THitRecord {
    std::string FileName;  // file-system bytes
    int Line = 0;          // from 1; 0 on a file node
    int Col = 0;           // byte column from 1; 0 on a file node and on a replace hit outside whole words
    std::string Word;      // the run's word, code-page bytes
    bool Failed = false;   // a file node whose file could not be read or written
};
