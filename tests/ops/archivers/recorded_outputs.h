#pragma once

// Outputs of the archivers as they printed them, replayed by the tests.

namespace quorin::ops::recorded {

// 7-Zip "l -slt" of a 7z archive with encrypted headers, password given on
// standard input (so its prompt shows in the output).
inline constexpr char kSevenZipEncrypted7z[] = R"rec(

7-Zip (z) 26.02 (x64) : Copyright (c) 1999-2026 Igor Pavlov : 2026-06-25
 64-bit locale=C.UTF-8 Threads:8 OPEN_MAX:20000

Scanning the drive for archives:
1 file, 254 bytes (1 KiB)

Listing archive: enc.7z


Enter password (will not be echoed):
--
Path = enc.7z
Type = 7z
Physical Size = 254
Headers Size = 238
Method = LZMA2:12 7zAES
Solid = +
Blocks = 1

----------
Path = sub
Size = 0
Packed Size = 0
Modified = 2026-12-14 09:07:26.9988255
Attributes = D drwxr-xr-x
CRC = 
Encrypted = -
Method = 
Block = 

Path = a.txt
Size = 6
Packed Size = 16
Modified = 2026-12-14 09:07:26.9457176
Attributes = A -rw-r--r--
CRC = 363A3020
Encrypted = +
Method = LZMA2:12 7zAES:19
Block = 0

Path = sub/b.txt
Size = 2
Packed Size = 
Modified = 2026-12-14 09:07:26.9988255
Attributes = A -rw-r--r--
CRC = 46EA081F
Encrypted = +
Method = LZMA2:12 7zAES:19
Block = 0

)rec";

// 7-Zip "l -slt" of a zip archive with a folder.
inline constexpr char kSevenZipZip[] = R"rec(

7-Zip (z) 26.02 (x64) : Copyright (c) 1999-2026 Igor Pavlov : 2026-06-25
 64-bit locale=C.UTF-8 Threads:8 OPEN_MAX:20000

Scanning the drive for archives:
1 file, 402 bytes (1 KiB)

Listing archive: t.zip

--
Path = t.zip
Type = zip
Physical Size = 402

----------
Path = a.txt
Folder = -
Size = 6
Packed Size = 6
Modified = 2026-12-14 09:07:26.9457176
Created = 
Accessed = 
Attributes =  -rw-r--r--
Encrypted = -
Comment = 
CRC = 363A3020
Method = Store
Characteristics = NTFS
Host OS = Unix
Version = 10
Volume Index = 0
Offset = 0

Path = sub
Folder = +
Size = 0
Packed Size = 0
Modified = 2026-12-14 09:07:26.9988255
Created = 
Accessed = 
Attributes = D drwxr-xr-x
Encrypted = -
Comment = 
CRC = 
Method = Store
Characteristics = NTFS
Host OS = Unix
Version = 20
Volume Index = 0
Offset = 41

Path = sub/b.txt
Folder = -
Size = 2
Packed Size = 2
Modified = 2026-12-14 09:07:26.9988255
Created = 
Accessed = 
Attributes =  -rw-r--r--
Encrypted = -
Comment = 
CRC = 46EA081F
Method = Store
Characteristics = NTFS
Host OS = Unix
Version = 10
Volume Index = 0
Offset = 75

)rec";

// unrar "l" of a RAR 5 archive made on Windows, with an encrypted file and a
// folder.
inline constexpr char kUnrarListing[] = R"rec(
UNRAR 6.21 freeware      Copyright (c) 1993-2023 Alexander Roshal

Archive: /data/photos.rar
Details: RAR 5

 Attributes      Size     Date    Time   Name
----------- ---------  ---------- -----  ----
    ..A....      2048  2024-03-01 10:15  photos\one.jpg
*   ..A....     70000  2024-03-01 10:16  photos\secret notes.txt
    ...D...         0  2024-03-01 10:16  photos
    ..A....  garbled?  2024-03-01 10:16  odd size.bin
----------- ---------  ---------- -----  ----
                72048                    4

)rec";

}  // namespace quorin::ops::recorded
