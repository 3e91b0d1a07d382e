Maximize
 obj: x + y
Subject To
