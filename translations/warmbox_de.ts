<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CalibrationFile</name>
    <message>
        <source>it does not begin with &quot;%1%2&quot;</source>
        <translation>sie beginnt nicht mit „%1%2“</translation>
    </message>
    <message>
        <source>its format %1 is not known to this version of the program (it reads %2)</source>
        <translation>ihr Format %1 ist dieser Version des Programms unbekannt (sie liest %2)</translation>
    </message>
    <message>
        <source>line %1 %2</source>
        <translation>Zeile %1 %2</translation>
    </message>
    <message>
        <source>holds no &quot;=&quot;</source>
        <translation>enthält kein „=“</translation>
    </message>
    <message>
        <source>holds no number for %1</source>
        <translation>enthält keine Zahl für %1</translation>
    </message>
    <message>
        <source>gives %1 neither as &quot;unknown&quot; nor as 0</source>
        <translation>gibt %1 weder als „unknown“ noch als 0 an</translation>
    </message>
    <message>
        <source>names no known source with a number</source>
        <translation>nennt keine bekannte Quelle mit einer Zahl</translation>
    </message>
    <message>
        <source>holds no uncertainty (a number, at least 0)</source>
        <translation>enthält keine Unsicherheit (eine Zahl, mindestens 0)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which a calibration file does not</source>
        <translation>enthält „%1“, was eine Kalibrierdatei nicht enthält</translation>
    </message>
    <message>
        <source>it gives no C_p or no alpha</source>
        <translation>sie gibt kein C_p oder kein alpha an</translation>
    </message>
    <message>
        <source>its C_p and alpha must be positive</source>
        <translation>ihr C_p und alpha müssen positiv sein</translation>
    </message>
</context>
<context>
    <name>ChartText</name>
    <message>
        <source>n/a</source>
        <translation>entfällt</translation>
    </message>
    <message>
        <source>C&lt;sub&gt;p&lt;/sub&gt; (calibration)</source>
        <translation>C&lt;sub&gt;p&lt;/sub&gt; (Kalibrierung)</translation>
    </message>
    <message>
        <source>unknown (no C&lt;sub&gt;p&lt;/sub&gt;)</source>
        <translation>unbekannt (kein C&lt;sub&gt;p&lt;/sub&gt;)</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>%1 = %2, away from the median %3</source>
        <translation>%1 = %2, abseits vom Median %3</translation>
    </message>
    <message>
        <source>%1 = %2, %3 spreads above the median %4</source>
        <translation>%1 = %2, %3 Streuungen über dem Median %4</translation>
    </message>
    <message>
        <source>%1 = %2, %3 spreads below the median %4</source>
        <translation>%1 = %2, %3 Streuungen unter dem Median %4</translation>
    </message>
    <message>
        <source>%1 [%2]: median %3, spread %4</source>
        <translation>%1 [%2]: Median %3, Streuung %4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Kursübersicht</translation>
    </message>
    <message>
        <source>Class report: %1 files</source>
        <translation>Kursübersicht: %1 Dateien</translation>
    </message>
    <message>
        <source>Calibration: none</source>
        <translation>Kalibrierung: keine</translation>
    </message>
    <message>
        <source>Far from the class: none</source>
        <translation>Weit vom Kurs entfernt: keine</translation>
    </message>
    <message>
        <source>Far from the class:</source>
        <translation>Weit vom Kurs entfernt:</translation>
    </message>
    <message>
        <source>(more than %1 robust spreads from the median; the spread is 1.4826 times the median absolute deviation, at least the median of the files&apos; own uncertainty)</source>
        <translation>(mehr als %1 robuste Streuungen vom Median; die Streuung ist das 1,4826-Fache der mittleren absoluten Abweichung vom Median, mindestens der Median der eigenen Unsicherheiten der Dateien)</translation>
    </message>
</context>
<context>
    <name>EnergyBalance</name>
    <message>
        <source>The measurement holds too few samples for an energy balance.</source>
        <translation>Die Messung enthält zu wenige Messpunkte für eine Energiebilanz.</translation>
    </message>
    <message>
        <source>The measurement&apos;s time goes back after %1 s: the energy balance needs its samples in time order.</source>
        <translation>Die Zeit der Messung läuft nach %1 s zurück: die Energiebilanz braucht ihre Messpunkte in zeitlicher Reihenfolge.</translation>
    </message>
    <message>
        <source>The measurement holds no electrical heating: there is no energy balance.</source>
        <translation>Die Messung enthält keine elektrische Heizung: es gibt keine Energiebilanz.</translation>
    </message>
    <message>
        <source>The measurement ends too soon after the heating: the energy balance needs a cooling at least as long as the heating.</source>
        <translation>Die Messung endet zu bald nach der Heizung: die Energiebilanz braucht eine Abkühlung, die mindestens so lang ist wie die Heizung.</translation>
    </message>
    <message>
        <source>The energy balance cannot be fitted to this measurement!</source>
        <translation>Die Energiebilanz lässt sich an diese Messung nicht anpassen!</translation>
    </message>
</context>
<context>
    <name>EvaluationPicture</name>
    <message>
        <source>Calorimetry</source>
        <translation>Kalorimetrie</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>not a regular file, pipe or FIFO</source>
        <translation>keine reguläre Datei, Pipe oder FIFO</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>larger than %1 KB</source>
        <translation>größer als %1 KB</translation>
    </message>
    <message>
        <source>nothing came for %1 s</source>
        <translation>%1 s lang kam nichts</translation>
    </message>
</context>
<context>
    <name>Instrument</name>
    <message>
        <source>not tried, the search was cancelled</source>
        <translation>nicht versucht, die Suche wurde abgebrochen</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>permission denied; join the group &quot;%1&quot; that owns it (sudo usermod -aG %1 $USER, then log in again)</source>
        <translation>Zugriff verweigert; treten Sie der Gruppe „%1“ bei, der sie gehört (sudo usermod -aG %1 $USER, dann neu anmelden)</translation>
    </message>
    <message>
        <source>cannot be opened (busy?)</source>
        <translation>lässt sich nicht öffnen (belegt?)</translation>
    </message>
    <message>
        <source>the line settings were refused</source>
        <translation>die Leitungseinstellungen wurden abgelehnt</translation>
    </message>
    <message>
        <source>the search was cancelled</source>
        <translation>die Suche wurde abgebrochen</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>wrong identification &quot;%1&quot;</source>
        <translation>falsche Kennung „%1“</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>every name up to %1.%2 is taken</source>
        <translation>jeder Name bis %1.%2 ist vergeben</translation>
    </message>
</context>
<context>
    <name>MeasurementFile</name>
    <message>
        <source>Cannot write the file &quot;%1&quot;! (%2) A file of that name that was there before is unchanged.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden! (%2) Eine Datei dieses Namens, die schon da war, bleibt unverändert.</translation>
    </message>
    <message>
        <source>Line %1 of %2 does not start with five numbers, and no sample comes before it: it is not a measurement file (line 1 &quot;R= …&quot;, a column header, then one line of five numbers per sample).</source>
        <translation>Zeile %1 von %2 beginnt nicht mit fünf Zahlen, und kein Messpunkt steht davor: das ist keine Messdatei (Zeile 1 „R= …“, eine Spaltenüberschrift, dann eine Zeile mit fünf Zahlen je Messpunkt).</translation>
    </message>
    <message>
        <source>Line %1 of %2 does not start with five numbers; only the %3 samples before it were loaded.</source>
        <translation>Zeile %1 von %2 beginnt nicht mit fünf Zahlen; nur die %3 Messpunkte davor wurden geladen.</translation>
    </message>
    <message>
        <source>%1 holds more than %2 samples; only the first %2 were loaded.</source>
        <translation>%1 enthält mehr als %2 Messpunkte; nur die ersten %2 wurden geladen.</translation>
    </message>
    <message>
        <source>Cannot read %1! (%2)</source>
        <translation>%1 kann nicht gelesen werden! (%2)</translation>
    </message>
    <message>
        <source>Cannot read %1 to its end (%2); only the %3 samples before the error were loaded.</source>
        <translation>%1 kann nicht bis zum Ende gelesen werden (%2); nur die %3 Messpunkte vor dem Fehler wurden geladen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file and cannot be loaded!</source>
        <translation>„%1“ ist keine reguläre Datei und kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Cannot open the file &quot;%1&quot;! (%2)</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden! (%2)</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>die Datei „%1“</translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <source>is not a number of at least 0 (&quot;%1&quot;%2)</source>
        <translation>ist keine Zahl von mindestens 0 („%1“%2)</translation>
    </message>
    <message>
        <source>: the decimal point is &quot;.&quot;</source>
        <translation>: das Dezimalzeichen ist „.“</translation>
    </message>
    <message>
        <source>is %1, not below %2%3</source>
        <translation>ist %1, nicht unter %2%3</translation>
    </message>
    <message>
        <source>is %1, above %2%3</source>
        <translation>ist %1, über %2%3</translation>
    </message>
    <message>
        <source>The parameter file %1 does not start with a positive resistance (&quot;%2&quot;); R = %3 Ω is used.</source>
        <translation>Die Parameterdatei %1 beginnt nicht mit einem positiven Widerstand („%2“); R = %3 Ω wird verwendet.</translation>
    </message>
    <message>
        <source>%1 on line %2 of %3 %4; %1 is taken as exact.</source>
        <translation>%1 in Zeile %2 von %3 %4; %1 wird als exakt angenommen.</translation>
    </message>
    <message>
        <source>%1 is stated twice in %2 (lines %3 and %4); line %4 is taken.</source>
        <translation>%1 ist in %2 zweimal angegeben (Zeilen %3 und %4); Zeile %4 gilt.</translation>
    </message>
    <message>
        <source>The parameter file %1 cannot be read (%2); R = %3 Ω is used.</source>
        <translation>Die Parameterdatei %1 kann nicht gelesen werden (%2); R = %3 Ω wird verwendet.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>the measurement holds too few samples</source>
        <translation>die Messung enthält zu wenige Messpunkte</translation>
    </message>
    <message>
        <source>the time does not go forwards after sample %1 (%2 s, then %3 s)</source>
        <translation>die Zeit läuft nach Messpunkt %1 nicht vorwärts (%2 s, dann %3 s)</translation>
    </message>
    <message>
        <source>too few samples before the heater goes on, or the temperature does not hold still there</source>
        <translation>zu wenige Messpunkte, bevor der Heizer angeht, oder die Temperatur hält dort nicht still</translation>
    </message>
    <message>
        <source>the heating is too short</source>
        <translation>die Heizung ist zu kurz</translation>
    </message>
    <message>
        <source>the measurement ends too soon after the heating</source>
        <translation>die Messung endet zu bald nach der Heizung</translation>
    </message>
    <message>
        <source>too few samples before the temperature step</source>
        <translation>zu wenige Messpunkte vor dem Temperatursprung</translation>
    </message>
    <message>
        <source>the measurement holds no heating and no temperature step</source>
        <translation>die Messung enthält keine Heizung und keinen Temperatursprung</translation>
    </message>
    <message>
        <source>it starts where the baseline ends</source>
        <translation>es beginnt, wo die Basislinie endet</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>The outside temperature at %1 s (line %2) lies %3 °C off its neighbours</source>
        <translation>Die Außentemperatur bei %1 s (Zeile %2) liegt %3 °C neben ihren Nachbarn</translation>
    </message>
    <message>
        <source>The sample at %1 s (line %2) lies %3 °C off its neighbours</source>
        <translation>Der Messpunkt bei %1 s (Zeile %2) liegt %3 °C neben seinen Nachbarn</translation>
    </message>
    <message>
        <source>The %1 outside temperatures from %2 s to %3 s (lines %4 to %5) lie up to %6 °C off the curve around them</source>
        <translation>Die %1 Außentemperaturen von %2 s bis %3 s (Zeilen %4 bis %5) liegen bis zu %6 °C neben der Kurve um sie herum</translation>
    </message>
    <message>
        <source>The %1 samples from %2 s to %3 s (lines %4 to %5) lie up to %6 °C off the curve around them</source>
        <translation>Die %1 Messpunkte von %2 s bis %3 s (Zeilen %4 bis %5) liegen bis zu %6 °C neben der Kurve um sie herum</translation>
    </message>
    <message>
        <source>%1 more wild readings or runs of them</source>
        <translation>%1 weitere Ausreißer oder Folgen von Ausreißern</translation>
    </message>
    <message>
        <source>Each wild reading is left out: every result takes the curve&apos;s local value in its place.</source>
        <translation>Jeder Ausreißer bleibt außen vor: jedes Ergebnis nimmt an seiner Stelle den örtlichen Wert der Kurve.</translation>
    </message>
    <message>
        <source>A gap of %1 s without samples after %2 s (line %3)</source>
        <translation>Eine Lücke von %1 s ohne Messpunkte nach %2 s (Zeile %3)</translation>
    </message>
    <message>
        <source>%1 more gaps without samples</source>
        <translation>%1 weitere Lücken ohne Messpunkte</translation>
    </message>
    <message>
        <source>The time goes back at line %1 (%2 s after %3 s)</source>
        <translation>Die Zeit läuft in Zeile %1 zurück (%2 s nach %3 s)</translation>
    </message>
    <message>
        <source>%1 more steps back in time</source>
        <translation>%1 weitere Rücksprünge in der Zeit</translation>
    </message>
    <message>
        <source>The outside temperature reads %1 °C throughout while the calorimeter&apos;s changes: its sensor gives no reading (is it plugged in?), and the heat exchanged with the surroundings cannot be told.</source>
        <translation>Die Außentemperatur zeigt durchgehend %1 °C, während sich die des Kalorimeters ändert: ihr Sensor liefert keinen Messwert (ist er eingesteckt?), und die mit der Umgebung ausgetauschte Wärme lässt sich nicht bestimmen.</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Baseline</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>Heating line</source>
        <translation>Heizgerade</translation>
    </message>
    <message>
        <source>Cooling curve</source>
        <translation>Abkühlkurve</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Calorimetry: </source>
        <translation>Kalorimetrie: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Measurement of %1 (%2 samples)</source>
        <translation>Messung: %1 (%2 Messpunkte)</translation>
    </message>
    <message>
        <source>Names: </source>
        <translation>Namen: </translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>%1 s to %2 s</source>
        <translation>%1 s bis %2 s</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 Messpunkte</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>unknown: </source>
        <translation>unbekannt: </translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>ResultSheet</name>
    <message>
        <source>base</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>Heizgerade</translation>
    </message>
    <message>
        <source>exp</source>
        <translation>Abkühlkurve</translation>
    </message>
    <message>
        <source>integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Unsicherheit</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Erweiterungsfaktor</translation>
    </message>
    <message>
        <source>u from %1</source>
        <translation>u aus %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>%1 (energy balance)</source>
        <translation>%1 (Energiebilanz)</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 von</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 bis</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 Messpunkte</translation>
    </message>
    <message>
        <source>%1 fit n</source>
        <translation>%1 Anpassung n</translation>
    </message>
    <message>
        <source>%1 fit s</source>
        <translation>%1 Anpassung s</translation>
    </message>
    <message>
        <source>%1 fit r1</source>
        <translation>%1 Anpassung r1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>not a finite number</source>
        <translation>keine endliche Zahl</translation>
    </message>
    <message>
        <source>No samples from %1 s to %2 s: the instrument was away.</source>
        <translation>Keine Messpunkte von %1 s bis %2 s: das Messgerät war weg.</translation>
    </message>
    <message>
        <source>taken as exact</source>
        <translation>als exakt angenommen</translation>
    </message>
    <message>
        <source>no calibration uncertainty given</source>
        <translation>keine Unsicherheit der Kalibrierung angegeben</translation>
    </message>
    <message>
        <source>the fit&apos;s parameters are not determined separately</source>
        <translation>die Parameter der Anpassung sind nicht einzeln bestimmt</translation>
    </message>
    <message>
        <source>too few samples to tell the sensor noise</source>
        <translation>zu wenige Messpunkte, um das Sensorrauschen zu bestimmen</translation>
    </message>
    <message>
        <source>the baseline&apos;s uncertainty is not known</source>
        <translation>die Unsicherheit der Basislinie ist unbekannt</translation>
    </message>
    <message>
        <source>C_p (calibration)</source>
        <translation>C_p (Kalibrierung)</translation>
    </message>
    <message>
        <source>α (with the calibration&apos;s C_p)</source>
        <translation>α (mit C_p der Kalibrierung)</translation>
    </message>
    <message>
        <source>C_p&apos;s uncertainty is not known</source>
        <translation>die Unsicherheit von C_p ist unbekannt</translation>
    </message>
    <message>
        <source>α (calibration)</source>
        <translation>α (Kalibrierung)</translation>
    </message>
    <message>
        <source>P₀ (calibration)</source>
        <translation>P₀ (Kalibrierung)</translation>
    </message>
    <message>
        <source>it enters the uncertainty of Q</source>
        <translation>sie geht in die Unsicherheit von Q ein</translation>
    </message>
</context>
<context>
    <name>ResultsOutput</name>
    <message>
        <source>Cannot write &quot;%1&quot;! (%2)</source>
        <translation>„%1“ kann nicht geschrieben werden! (%2)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>There is no calibration to save yet: fit a heating line and a cooling curve of a calibration run, or take its energy balance.</source>
        <translation>Es gibt noch keine Kalibrierung zum Speichern: Heizgerade und Abkühlkurve einer Kalibriermessung anpassen oder ihre Energiebilanz übernehmen.</translation>
    </message>
    <message>
        <source>Save calibration</source>
        <translation>Kalibrierung speichern</translation>
    </message>
    <message>
        <source>Calibration files (*.cal)</source>
        <translation>Kalibrierdateien (*.cal)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;! (%2)</source>
        <translation>„%1“ kann nicht geöffnet werden! (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no calibration: %2.</source>
        <translation>„%1“ enthält keine Kalibrierung: %2.</translation>
    </message>
    <message>
        <source>Calorimetry: </source>
        <translation>Kalorimetrie: </translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>No calibration for the integral yet: fit a heating line and a cooling curve of a calibration run, or take its energy balance.</source>
        <translation>Noch keine Kalibrierung für das Integral: Heizgerade und Abkühlkurve einer Kalibriermessung anpassen oder ihre Energiebilanz übernehmen.</translation>
    </message>
    <message>
        <source>Calibration for the integral: C_p = %1 J/°C, α = %2 W/°C%3 — %4</source>
        <translation>Kalibrierung für das Integral: C_p = %1 J/°C, α = %2 W/°C%3 — %4</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>der Messung</translation>
    </message>
    <message>
        <source>the method&apos;s, from %1 (heating line %2, cooling curve %3)</source>
        <translation>die des Verfahrens, aus %1 (Heizgerade %2, Abkühlkurve %3)</translation>
    </message>
    <message>
        <source>the latest fits of %1 (heating line %2, cooling curve %3), chosen</source>
        <translation>die letzten Anpassungen von %1 (Heizgerade %2, Abkühlkurve %3), gewählt</translation>
    </message>
    <message>
        <source>the energy balance&apos;s, from %1 (the whole run)</source>
        <translation>die der Energiebilanz, aus %1 (die ganze Messung)</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>from %1: %2</source>
        <translation>aus %1: %2</translation>
    </message>
    <message>
        <source>given</source>
        <translation>vorgegeben</translation>
    </message>
</context>
<context>
    <name>StepButtons</name>
    <message>
        <source>Interval of &quot;%1&quot;</source>
        <translation>Intervall von „%1“</translation>
    </message>
    <message>
        <source>Start of the interval [s]:</source>
        <translation>Beginn des Intervalls [s]:</translation>
    </message>
    <message>
        <source>End of the interval [s]:</source>
        <translation>Ende des Intervalls [s]:</translation>
    </message>
    <message>
        <source>Markers at %1 s and %2 s: press &quot;%3&quot; again (Enter) to run it.</source>
        <translation>Marker bei %1 s und %2 s: „%3“ erneut drücken (Eingabetaste), um den Schritt auszuführen.</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Time of the marker [s]:</source>
        <translation>Zeit des Markers [s]:</translation>
    </message>
    <message>
        <source>The time must lie between %1 s and %2 s!</source>
        <translation>Die Zeit muss zwischen %1 s und %2 s liegen!</translation>
    </message>
    <message>
        <source>Press a step&apos;s button first; then &quot;Suggest intervals&quot; places its markers.</source>
        <translation>Zuerst die Taste eines Schritts drücken; dann setzt „Intervalle vorschlagen“ seine Marker.</translation>
    </message>
    <message>
        <source>No interval to suggest for this step.</source>
        <translation>Für diesen Schritt gibt es kein Intervall vorzuschlagen.</translation>
    </message>
    <message>
        <source>
Mark the cooling curve after its peak, where the temperature falls steadily, up to the end of the measurement.</source>
        <translation>
Die Abkühlkurve nach ihrem Maximum markieren, wo die Temperatur stetig fällt, bis zum Ende der Messung.</translation>
    </message>
    <message>
        <source>
Evaluate a calibration run first (&quot;Fit base&quot;, &quot;Fit linear&quot; and &quot;Fit exp.&quot;), or take its energy balance as the calibration in the Results window; then load this measurement and press &quot;Integral&quot;.</source>
        <translation>
Zuerst eine Kalibriermessung auswerten („Basislinie“, „Heizgerade“ und „Abkühlung“) oder im Ergebnisfenster ihre Energiebilanz als Kalibrierung nehmen; dann diese Messung laden und „Integral“ drücken.</translation>
    </message>
    <message>
        <source>No interval to suggest for &quot;%1&quot;: %2.</source>
        <translation>Für „%1“ gibt es kein Intervall vorzuschlagen: %2.</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Select interval</source>
        <translation>Intervall wählen</translation>
    </message>
    <message>
        <source>Fit base</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>Fit linear</source>
        <translation>Heizgerade</translation>
    </message>
    <message>
        <source>Fit exp.</source>
        <translation>Abkühlung</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>The parameters of the calorimeter are not determined!</source>
        <translation>Die Kenngrößen des Kalorimeters sind nicht bestimmt!</translation>
    </message>
    <message>
        <source>The measurement holds no samples!</source>
        <translation>Die Messung enthält keine Messpunkte!</translation>
    </message>
    <message>
        <source>Run &quot;Fit base&quot; first!</source>
        <translation>Zuerst „Basislinie“ ausführen!</translation>
    </message>
    <message>
        <source>Run &quot;Fit linear&quot; first!</source>
        <translation>Zuerst „Heizgerade“ ausführen!</translation>
    </message>
    <message>
        <source>Run &quot;Fit exp&quot; first!</source>
        <translation>Zuerst „Abkühlung“ ausführen!</translation>
    </message>
    <message>
        <source>The interval holds too few samples for this fit!</source>
        <translation>Das Intervall enthält zu wenige Messpunkte für diese Anpassung!</translation>
    </message>
    <message>
        <source>The fit failed: the samples of this interval are degenerate!</source>
        <translation>Die Anpassung ist gescheitert: die Messpunkte dieses Intervalls sind entartet!</translation>
    </message>
    <message>
        <source>The fit cannot start from this interval!</source>
        <translation>Die Anpassung kann von diesem Intervall aus nicht beginnen!</translation>
    </message>
    <message>
        <source>The fit did not converge on this interval!</source>
        <translation>Die Anpassung ist auf diesem Intervall nicht konvergiert!</translation>
    </message>
    <message>
        <source>The heater is off in this interval!</source>
        <translation>Der Heizer ist in diesem Intervall aus!</translation>
    </message>
    <message>
        <source>The temperature does not rise in this interval!</source>
        <translation>Die Temperatur steigt in diesem Intervall nicht!</translation>
    </message>
    <message>
        <source>The heat capacity is not a finite number (is R near 0?); the step is refused!</source>
        <translation>Die Wärmekapazität ist keine endliche Zahl (ist R nahe 0?); der Schritt wird abgelehnt!</translation>
    </message>
    <message>
        <source>The sample at %1 s lies beyond ±1000 °C (T = %2 °C); the step is refused!</source>
        <translation>Der Messpunkt bei %1 s liegt jenseits von ±1000 °C (T = %2 °C); der Schritt wird abgelehnt!</translation>
    </message>
    <message>
        <source>The heater is on in this interval (at %1 s): this fit needs the calorimeter without heating; move the interval off the heating!</source>
        <translation>Der Heizer ist in diesem Intervall an (bei %1 s): diese Anpassung braucht das Kalorimeter ohne Heizung; das Intervall aus der Heizphase schieben!</translation>
    </message>
    <message>
        <source> The step is refused!</source>
        <translation> Der Schritt wird abgelehnt!</translation>
    </message>
    <message>
        <source>The cooling curve was found from a second start (its asymptote taken from the curve itself, not from the outside sensor).</source>
        <translation>Die Abkühlkurve wurde von einem zweiten Startwert aus gefunden (ihre Asymptote aus der Kurve selbst, nicht vom Außensensor).</translation>
    </message>
    <message>
        <source>α uses the calibration&apos;s C_p.</source>
        <translation>α verwendet das C_p der Kalibrierung.</translation>
    </message>
    <message>
        <source>α is not computed: neither a heating line of this measurement nor a calibration gives C_p.</source>
        <translation>α wird nicht berechnet: weder eine Heizgerade dieser Messung noch eine Kalibrierung liefert C_p.</translation>
    </message>
    <message>
        <source>A new calibration starts: the calibration in use (%1) no longer serves &quot;Integral&quot;; the next heating line and cooling fit set C_p and α. &quot;Use the previous calibration&quot; brings it back.</source>
        <translation>Eine neue Kalibrierung beginnt: die verwendete Kalibrierung (%1) dient „Integral“ nicht mehr; die nächste Heizgerade und Abkühlkurve setzen C_p und α. „Vorige Kalibrierung verwenden“ holt sie zurück.</translation>
    </message>
    <message>
        <source>A new calibration starts: the next heating line and cooling fit set C_p and α for the integral.</source>
        <translation>Eine neue Kalibrierung beginnt: die nächste Heizgerade und Abkühlkurve setzen C_p und α für das Integral.</translation>
    </message>
    <message>
        <source>, about %1 W</source>
        <translation>, etwa %1 W</translation>
    </message>
    <message>
        <source> The stated offset of the sensors (u = %1 K) covers it.</source>
        <translation> Der angegebene Versatz der Sensoren (u = %1 K) deckt das ab.</translation>
    </message>
    <message>
        <source> The stated offset of the sensors (u = %1 K) does not cover it.</source>
        <translation> Der angegebene Versatz der Sensoren (u = %1 K) deckt das nicht ab.</translation>
    </message>
    <message>
        <source>The calorimeter settles %1 °C %2 the recorded surroundings: a steady power such as stirring%3, or an offset between the calorimeter&apos;s and the outside sensor (the curve cannot tell the two apart), or cooling that is not Newtonian; α and Q may be off!%4</source>
        <translation>Das Kalorimeter pendelt sich %1 °C %2 der aufgezeichneten Umgebung ein: eine stetige Leistung wie das Rühren%3, ein Versatz zwischen Kalorimeter- und Außensensor (die Kurve kann beides nicht unterscheiden) oder eine nicht newtonsche Abkühlung; α und Q können falsch sein!%4</translation>
    </message>
    <message>
        <source>above</source>
        <translation>über</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>The temperature of the surroundings changes by %1 °C in this interval; α may be off!</source>
        <translation>Die Temperatur der Umgebung ändert sich in diesem Intervall um %1 °C; α kann falsch sein!</translation>
    </message>
    <message>
        <source>The marker at %1 s lies in a gap without samples (%2 s to %3 s): the interval %4 at the sample at %5 s.</source>
        <translation>Der Marker bei %1 s liegt in einer Lücke ohne Messpunkte (%2 s bis %3 s): das Intervall %4 am Messpunkt bei %5 s.</translation>
    </message>
    <message>
        <source>ends</source>
        <translation>endet</translation>
    </message>
    <message>
        <source>begins</source>
        <translation>beginnt</translation>
    </message>
</context>
<context>
    <name>TemperatureChart</name>
    <message>
        <source>Temp [°C]</source>
        <translation>Temp. [°C]</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Zeit [s]</translation>
    </message>
    <message>
        <source>1 sample above %1 °C is not shown</source>
        <translation>1 Messpunkt über %1 °C wird nicht gezeigt</translation>
    </message>
    <message>
        <source>%1 samples above %2 °C are not shown</source>
        <translation>%1 Messpunkte über %2 °C werden nicht gezeigt</translation>
    </message>
    <message>
        <source>1 sample below %1 °C is not shown</source>
        <translation>1 Messpunkt unter %1 °C wird nicht gezeigt</translation>
    </message>
    <message>
        <source>%1 samples below %2 °C are not shown</source>
        <translation>%1 Messpunkte unter %2 °C werden nicht gezeigt</translation>
    </message>
    <message>
        <source>%1 samples (%2 above %3 °C, %4 below %5 °C) are not shown</source>
        <translation>%1 Messpunkte (%2 über %3 °C, %4 unter %5 °C) werden nicht gezeigt</translation>
    </message>
</context>
<context>
    <name>Uncertainty</name>
    <message>
        <source>samples</source>
        <translation>Messpunkte</translation>
    </message>
    <message>
        <source>switching</source>
        <translation>Schaltzeitpunkte</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>the thermometer&apos;s scale</source>
        <translation>der Thermometerskala</translation>
    </message>
    <message>
        <source>the sensors&apos; offset</source>
        <translation>des Sensorversatzes</translation>
    </message>
    <message>
        <source>± is the combined standard uncertainty</source>
        <translation>± ist die kombinierte Standardunsicherheit</translation>
    </message>
    <message>
        <source>± is the expanded uncertainty, %1 times the combined standard uncertainty,</source>
        <translation>± ist die erweiterte Unsicherheit, das %1-Fache der kombinierten Standardunsicherheit,</translation>
    </message>
    <message>
        <source> of the samples&apos; scatter</source>
        <translation> aus der Streuung der Messpunkte</translation>
    </message>
    <message>
        <source> and the stated uncertainties of </source>
        <translation> und den angegebenen Unsicherheiten von </translation>
    </message>
    <message>
        <source>; taken as exact: </source>
        <translation>; als exakt genommen: </translation>
    </message>
    <message>
        <source>. Not in it: the bias of the method (the heating line is fitted while the calorimeter already loses heat, about 2 % on C_p in the examples) and the choice of the intervals.</source>
        <translation>. Nicht enthalten: die systematische Abweichung des Verfahrens (die Heizgerade wird angepasst, während das Kalorimeter schon Wärme verliert, etwa 2 % bei C_p in den Beispielen) und die Wahl der Intervalle.</translation>
    </message>
    <message>
        <source>the baseline</source>
        <translation>die Basislinie</translation>
    </message>
    <message>
        <source>; stated: </source>
        <translation>; angegeben: </translation>
    </message>
    <message>
        <source>; exact: </source>
        <translation>; exakt: </translation>
    </message>
    <message>
        <source>%1 holds %2, now %3: press &quot;%4&quot; again to take %5 in.</source>
        <translation>%1 enthält %2, jetzt %3: „%4“ erneut drücken, um %5 zu übernehmen.</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source> is unknown: not a finite number</source>
        <translation> ist unbekannt: keine endliche Zahl</translation>
    </message>
    <message>
        <source>Energy balance: C_p = %1 J/°C, α = %2 W/°C</source>
        <translation>Energiebilanz: C_p = %1 J/°C, α = %2 W/°C</translation>
    </message>
    <message>
        <source>misfit: s = %1 °C, r₁ = %2 over %3 samples</source>
        <translation>Restabweichung: s = %1 °C, r₁ = %2 über %3 Messpunkte</translation>
    </message>
    <message>
        <source>the method&apos;s C_p is %1 % higher: its heating line ignores the heat lost meanwhile</source>
        <translation>das C_p des Verfahrens ist %1 % höher: seine Heizgerade übersieht die währenddessen verlorene Wärme</translation>
    </message>
    <message>
        <source>the method&apos;s C_p is %1 % lower than the energy balance&apos;s</source>
        <translation>das C_p des Verfahrens ist %1 % niedriger als das der Energiebilanz</translation>
    </message>
    <message>
        <source>u(T) scale</source>
        <translation>u(T) Skala</translation>
    </message>
    <message>
        <source>u(T) offset</source>
        <translation>u(T) Offset</translation>
    </message>
</context>
<context>
    <name>gui::DialogService</name>
    <message>
        <source>Calorimetry</source>
        <translation>Kalorimetrie</translation>
    </message>
</context>
<context>
    <name>gui::InstrumentControls</name>
    <message>
        <source>Searching for the instrument…</source>
        <translation>Das Messgerät wird gesucht …</translation>
    </message>
    <message>
        <source>The instrument does not answer</source>
        <translation>Das Messgerät antwortet nicht</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>The instrument does not answer. The recorded samples are kept: save them and check the cable. When its port comes back, the program finds the instrument again and the run goes on.</source>
        <translation>Das Messgerät antwortet nicht. Die aufgenommenen Messpunkte bleiben erhalten: speichern Sie sie und prüfen Sie das Kabel. Kommt sein Anschluss zurück, findet das Programm das Messgerät wieder, und die Messung geht weiter.</translation>
    </message>
    <message>
        <source>The instrument reports U = %1 V although %2 V is set: it has not taken the set-point. Check that the heater is connected and that the instrument is in remote control; the heater output is switched off.</source>
        <translation>Das Messgerät meldet U = %1 V, obwohl %2 V eingestellt sind: es hat den Sollwert nicht übernommen. Prüfen Sie, ob der Heizer angeschlossen ist und das Messgerät ferngesteuert wird; der Heizausgang ist abgeschaltet.</translation>
    </message>
    <message>
        <source>The instrument did not take &quot;%1&quot; but took &quot;%2&quot;: set-points go to it with the decimal point &quot;.&quot; for the rest of the session.</source>
        <translation>Das Messgerät hat „%1“ nicht übernommen, aber „%2“: Sollwerte gehen für den Rest der Sitzung mit dem Dezimalpunkt „.“ an es.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was sent</source>
        <translation>„%1“ gesendet wurde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; were sent</source>
        <translation>„%1“ und „%2“ gesendet wurden</translation>
    </message>
    <message>
        <source>The instrument has not taken the output voltage: it reports %1 V after %2. Switch it to remote control, or set the value on the instrument itself.</source>
        <translation>Das Messgerät hat die Ausgangsspannung nicht übernommen: es meldet %1 V, nachdem %2. Schalten Sie es auf Fernsteuerung, oder stellen Sie den Wert am Messgerät selbst ein.</translation>
    </message>
    <message>
        <source>The instrument has not taken the heater&apos;s target temperature: it reports %1 °C after %2. Switch it to remote control, or set the value on the instrument itself.</source>
        <translation>Das Messgerät hat die Solltemperatur des Heizers nicht übernommen: es meldet %1 °C, nachdem %2. Schalten Sie es auf Fernsteuerung, oder stellen Sie den Wert am Messgerät selbst ein.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>The instrument does not answer: the set-point is not sent.</source>
        <translation>Das Messgerät antwortet nicht: der Sollwert wird nicht gesendet.</translation>
    </message>
    <message>
        <source>Cannot connect to USB</source>
        <translation>Keine Verbindung über USB</translation>
    </message>
</context>
<context>
    <name>gui::InstrumentReturn</name>
    <message>
        <source>A port came back without the instrument: </source>
        <translation>Ein Anschluss ist ohne das Messgerät zurückgekehrt: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The instrument is back on %1%2; the heater is off until you switch it on again.</source>
        <translation>Das Messgerät ist wieder an %1%2; der Heizer bleibt aus, bis Sie ihn wieder einschalten.</translation>
    </message>
    <message>
        <source>: the run goes on</source>
        <translation>: die Messung läuft weiter</translation>
    </message>
</context>
<context>
    <name>gui::MeasurementStore</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Measurement is not saved! Save?</source>
        <translation>Die Messung ist nicht gespeichert! Speichern?</translation>
    </message>
    <message>
        <source>The recovery journal &quot;%1&quot; holds samples that the measurement does not (%2 sample lines against %3); it is kept.</source>
        <translation>Das Wiederherstellungsprotokoll „%1“ enthält Messpunkte, die die Messung nicht enthält (%2 Messpunktzeilen gegen %3); es wird aufbewahrt.</translation>
    </message>
    <message>
        <source>The recovery journal &quot;%1&quot; cannot be written: the run goes on in memory only. Save it when it ends.</source>
        <translation>Das Wiederherstellungsprotokoll „%1“ kann nicht geschrieben werden: die Messung läuft nur im Speicher weiter. Speichern Sie sie, wenn sie endet.</translation>
    </message>
</context>
<context>
    <name>gui::ResultsPresenter</name>
    <message>
        <source>The energy balance&apos;s C_p, α and P₀ are now the calibration for the integral.</source>
        <translation>C_p, α und P₀ der Energiebilanz sind jetzt die Kalibrierung für das Integral.</translation>
    </message>
    <message>
        <source>The latest fits are now the calibration.</source>
        <translation>Die letzten Anpassungen sind jetzt die Kalibrierung.</translation>
    </message>
    <message>
        <source>The method&apos;s calibration is in use again.</source>
        <translation>Die Kalibrierung des Verfahrens wird wieder verwendet.</translation>
    </message>
    <message>
        <source> Q could not be computed with it: press &quot;Integral&quot; again.</source>
        <translation> Q konnte damit nicht berechnet werden: „Integral“ erneut drücken.</translation>
    </message>
    <message>
        <source>Start a new calibration</source>
        <translation>Neue Kalibrierung beginnen</translation>
    </message>
    <message>
        <source>Use the previous calibration</source>
        <translation>Vorige Kalibrierung verwenden</translation>
    </message>
    <message>
        <source>The previous calibration is in use again.</source>
        <translation>Die vorige Kalibrierung wird wieder verwendet.</translation>
    </message>
</context>
<context>
    <name>gui::ResultsWindow</name>
    <message>
        <source>No uncertainty: </source>
        <translation>Keine Unsicherheit: </translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Use as calibration</source>
        <translation>Als Kalibrierung nehmen</translation>
    </message>
    <message>
        <source>Take C_p and α of the latest fits as the calibration that &quot;Integral&quot; uses</source>
        <translation>C_p und α der letzten Anpassungen als Kalibrierung nehmen, die „Integral“ verwendet</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Value ± uncertainty</source>
        <translation>Wert ± Unsicherheit</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Each input&apos;s share of the variance of the selected result</source>
        <translation>Anteil jeder Eingangsgröße an der Varianz des gewählten Ergebnisses</translation>
    </message>
    <message>
        <source>Take the energy balance&apos;s C_p and α as the calibration that &quot;Integral&quot; uses</source>
        <translation>C_p und α der Energiebilanz als Kalibrierung nehmen, die „Integral“ verwendet</translation>
    </message>
    <message>
        <source>Use the previous calibration</source>
        <translation>Vorige Kalibrierung verwenden</translation>
    </message>
    <message>
        <source>Bring back the calibration that the new baseline set aside, and with it &quot;Integral&quot;</source>
        <translation>Die Kalibrierung zurückholen, die die neue Basislinie beiseitegelegt hat, und mit ihr „Integral“</translation>
    </message>
    <message>
        <source>Use the method&apos;s calibration</source>
        <translation>Kalibrierung des Verfahrens verwenden</translation>
    </message>
    <message>
        <source>Go back to the calibration of the heating line and cooling fit</source>
        <translation>Zur Kalibrierung aus Heizgerade und Abkühlkurve zurückkehren</translation>
    </message>
    <message>
        <source>Suggest intervals</source>
        <translation>Intervalle vorschlagen</translation>
    </message>
    <message>
        <source>Put the markers of the step being selected where the program would place them (Ctrl+I)</source>
        <translation>Die Marker des gerade gewählten Schritts dorthin setzen, wo das Programm sie setzen würde (Strg+I)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Zeit [s]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Put the table on the clipboard, ready to paste into a spreadsheet (Ctrl+C)</source>
        <translation>Die Tabelle in die Zwischenablage legen, zum Einfügen in eine Tabellenkalkulation (Strg+C)</translation>
    </message>
    <message>
        <source>Names or group, for the report</source>
        <translation>Namen oder Gruppe, für das Protokoll</translation>
    </message>
    <message>
        <source>The students&apos; names or group, printed on the report</source>
        <translation>Namen der Studierenden oder Gruppe, auf dem Protokoll gedruckt</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Protokoll speichern…</translation>
    </message>
    <message>
        <source>Save this evaluation as a one-page PDF report to hand in</source>
        <translation>Diese Auswertung als einseitiges PDF-Protokoll zur Abgabe speichern</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print this evaluation&apos;s one-page report (Ctrl+P)</source>
        <translation>Das einseitige Protokoll dieser Auswertung drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Write the table, as Copy puts it, to a CSV file for a spreadsheet</source>
        <translation>Die Tabelle, wie „Kopieren“ sie liefert, als CSV-Datei für eine Tabellenkalkulation schreiben</translation>
    </message>
    <message>
        <source>Save calibration…</source>
        <translation>Kalibrierung speichern…</translation>
    </message>
    <message>
        <source>Keep the calibration in use in a file, for the sample of another day</source>
        <translation>Die verwendete Kalibrierung in einer Datei aufbewahren, für die Probe eines anderen Tages</translation>
    </message>
    <message>
        <source>Load calibration…</source>
        <translation>Kalibrierung laden…</translation>
    </message>
    <message>
        <source>Take a calibration kept in a file, with the stated uncertainties it took in</source>
        <translation>Eine in einer Datei aufbewahrte Kalibrierung übernehmen, mit den angegebenen Unsicherheiten, die sie enthielt</translation>
    </message>
    <message>
        <source>Results of </source>
        <translation>Ergebnisse von </translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Basislinie</translation>
    </message>
    <message>
        <source>Heating line</source>
        <translation>Heizgerade</translation>
    </message>
    <message>
        <source>Cooling curve</source>
        <translation>Abkühlkurve</translation>
    </message>
    <message>
        <source>%1: n = %2, s = %3 °C, r₁ = %4</source>
        <translation>%1: n = %2, s = %3 °C, r₁ = %4</translation>
    </message>
    <message>
        <source>T − T_out [°C]</source>
        <translation>T − T_out [°C]</translation>
    </message>
    <message>
        <source>Residual [°C]</source>
        <translation>Residuum [°C]</translation>
    </message>
    <message>
        <source>The latest fits give C_p = %1 J/°C, α = %2 W/°C, more than their uncertainty away from the calibration in use.</source>
        <translation>Die letzten Anpassungen ergeben C_p = %1 J/°C, α = %2 W/°C, mehr als ihre Unsicherheit von der verwendeten Kalibrierung entfernt.</translation>
    </message>
    <message>
        <source>Bring back the calibration that the new baseline set aside (%1), and with it &quot;Integral&quot;</source>
        <translation>Die Kalibrierung zurückholen, die die neue Basislinie beiseitegelegt hat (%1), und mit ihr „Integral“</translation>
    </message>
    <message>
        <source>, P₀ = %1 W (whole run, %2)</source>
        <translation>, P₀ = %1 W (ganze Messung, %2)</translation>
    </message>
    <message>
        <source>No energy balance: </source>
        <translation>Keine Energiebilanz: </translation>
    </message>
    <message>
        <source>The energy balance&apos;s C_p, α and P₀ are the calibration in use</source>
        <translation>C_p, α und P₀ der Energiebilanz sind die verwendete Kalibrierung</translation>
    </message>
    <message>
        <source>Take the energy balance&apos;s C_p, α and P₀ as the calibration that &quot;Integral&quot; uses</source>
        <translation>C_p, α und P₀ der Energiebilanz als Kalibrierung nehmen, die „Integral“ verwendet</translation>
    </message>
    <message>
        <source>Residuals of the latest fit</source>
        <translation>Residuen der letzten Anpassung</translation>
    </message>
    <message>
        <source>%1 points from %2 s to %3 s, within ±%4 °C</source>
        <translation>%1 Punkte von %2 s bis %3 s, innerhalb ±%4 °C</translation>
    </message>
</context>
<context>
    <name>gui::Tconnectform</name>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Looking for the instrument…</source>
        <translation>Das Messgerät wird gesucht …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>Looking for the instrument on %1…</source>
        <translation>Das Messgerät wird an %1 gesucht …</translation>
    </message>
    <message>
        <source>
This port answers within %1 s, or is passed over.</source>
        <translation>
Dieser Anschluss antwortet binnen %1 s, oder er wird übergangen.</translation>
    </message>
</context>
<context>
    <name>gui::Tmain</name>
    <message>
        <source>Calorimetry</source>
        <translation>Kalorimetrie</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fern</translation>
    </message>
    <message>
        <source>T heater [°C]</source>
        <translation>T Heizer [°C]</translation>
    </message>
    <message>
        <source>U [V]</source>
        <translation>U [V]</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>ReLoad</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>R (Ohm)</source>
        <translation>R (Ohm)</translation>
    </message>
    <message>
        <source>u(R) Ω</source>
        <translation>u(R) Ω</translation>
    </message>
    <message>
        <source>Standard uncertainty of the heater resistance R, ohms; 0: R is exact</source>
        <translation>Standardunsicherheit des Heizwiderstands R in Ohm; 0: R ist exakt</translation>
    </message>
    <message>
        <source>u(U)/U</source>
        <translation>u(U)/U</translation>
    </message>
    <message>
        <source>Relative standard uncertainty of the measured voltage, one scale for every reading: 0.005 for 0.5 %; 0: exact</source>
        <translation>Relative Standardunsicherheit der gemessenen Spannung, ein Skalenfehler für jede Ablesung: 0.005 für 0,5 %; 0: exakt</translation>
    </message>
    <message>
        <source>u(T) K</source>
        <translation>u(T) K</translation>
    </message>
    <message>
        <source>Standard uncertainty of a temperature difference read by the thermometer, K (its offset cancels); 0: exact</source>
        <translation>Standardunsicherheit einer vom Thermometer abgelesenen Temperaturdifferenz in K (sein Nullpunktfehler hebt sich auf); 0: exakt</translation>
    </message>
    <message>
        <source>u(T)
scale</source>
        <translation>u(T)
Skala</translation>
    </message>
    <message>
        <source>Relative standard uncertainty of the thermometer&apos;s scale, shared by every temperature difference of both sensors: 0.002 for 0.2 %; it largely cancels between a calibration and a sample; 0: exact</source>
        <translation>Relative Standardunsicherheit der Thermometerskala, gemeinsam für jede Temperaturdifferenz beider Sensoren: 0.002 für 0,2 %; sie hebt sich zwischen Kalibrierung und Probe weitgehend auf; 0: exakt</translation>
    </message>
    <message>
        <source>u(T)
offset K</source>
        <translation>u(T)
Offset K</translation>
    </message>
    <message>
        <source>Standard uncertainty of the offset between the calorimeter&apos;s and the outside sensor, K; 0: exact</source>
        <translation>Standardunsicherheit des Versatzes zwischen Kalorimeter- und Außensensor in K; 0: exakt</translation>
    </message>
    <message>
        <source>; the steps that follow take it in</source>
        <translation>; die folgenden Schritte berücksichtigen sie</translation>
    </message>
    <message>
        <source>Switch between the program&apos;s set-points (Remote) and the instrument&apos;s own knobs (Manual)</source>
        <translation>Zwischen den Sollwerten des Programms (Fern) und den Reglern des Geräts (Manuell) umschalten</translation>
    </message>
    <message>
        <source>Send the heater&apos;s target temperature from the edit beside it</source>
        <translation>Die Solltemperatur des Heizers aus dem Feld daneben senden</translation>
    </message>
    <message>
        <source>Switch the heater output voltage on (red) or off during a run</source>
        <translation>Die Heizspannung während einer Messung ein- (rot) oder ausschalten</translation>
    </message>
    <message>
        <source>Target temperature of the heater, °C; Enter sends it</source>
        <translation>Solltemperatur des Heizers in °C; Eingabetaste sendet sie</translation>
    </message>
    <message>
        <source>Heater output voltage, V; Enter sends it</source>
        <translation>Heizspannung in V; Eingabetaste sendet sie</translation>
    </message>
    <message>
        <source>Temperature of the heater</source>
        <translation>Temperatur des Heizers</translation>
    </message>
    <message>
        <source>Heater output voltage</source>
        <translation>Heizspannung</translation>
    </message>
    <message>
        <source>Temperature of the calorimeter</source>
        <translation>Temperatur des Kalorimeters</translation>
    </message>
    <message>
        <source>Voltage of the power supply</source>
        <translation>Spannung des Netzteils</translation>
    </message>
    <message>
        <source>Heating time of the latest sample</source>
        <translation>Heizzeit des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Instrument time of the latest sample</source>
        <translation>Gerätezeit des letzten Messpunkts</translation>
    </message>
    <message>
        <source>End the program, asking first to save an unsaved measurement (Ctrl+Q)</source>
        <translation>Das Programm beenden, vorher wird nach dem Speichern einer ungespeicherten Messung gefragt (Strg+Q)</translation>
    </message>
    <message>
        <source>Start or stop recording a measurement</source>
        <translation>Die Aufnahme einer Messung starten oder beenden</translation>
    </message>
    <message>
        <source>Save the measurement to a file (Ctrl+S)</source>
        <translation>Die Messung in eine Datei speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Load a measurement file (Ctrl+O)</source>
        <translation>Eine Messdatei laden (Strg+O)</translation>
    </message>
    <message>
        <source>Save the chart with its results as a picture in the working directory (Ctrl+E)</source>
        <translation>Das Diagramm mit seinen Ergebnissen als Bild im Arbeitsverzeichnis speichern (Strg+E)</translation>
    </message>
    <message>
        <source>Fit a straight line to the drift before heating: press, place the markers, press again</source>
        <translation>Eine Gerade an die Drift vor dem Heizen anpassen: drücken, Marker setzen, erneut drücken</translation>
    </message>
    <message>
        <source>Fit the heating line and compute the heat capacity C_p</source>
        <translation>Die Heizgerade anpassen und die Wärmekapazität C_p berechnen</translation>
    </message>
    <message>
        <source>Fit the exponential cooling curve and compute the heat-loss coefficient</source>
        <translation>Die exponentielle Abkühlkurve anpassen und den Wärmeverlustkoeffizienten berechnen</translation>
    </message>
    <message>
        <source>Integrate the excess temperature and compute the released heat Q</source>
        <translation>Die Übertemperatur integrieren und die freigesetzte Wärme Q berechnen</translation>
    </message>
    <message>
        <source>Show every result with its uncertainty, the fits&apos; residuals, and copy them (Ctrl+R)</source>
        <translation>Jedes Ergebnis mit seiner Unsicherheit und die Residuen der Anpassungen zeigen und kopieren (Strg+R)</translation>
    </message>
    <message>
        <source>Resistance of the heater</source>
        <translation>Widerstand des Heizers</translation>
    </message>
    <message>
        <source>Heater resistance R in ohms, used for the heat capacity; Enter applies it</source>
        <translation>Heizwiderstand R in Ohm, für die Wärmekapazität; Eingabetaste übernimmt ihn</translation>
    </message>
    <message>
        <source>Highest temperature shown on the chart, °C; Enter applies it</source>
        <translation>Höchste im Diagramm gezeigte Temperatur in °C; Eingabetaste übernimmt sie</translation>
    </message>
    <message>
        <source>Lowest temperature shown on the chart, °C; Enter applies it</source>
        <translation>Niedrigste im Diagramm gezeigte Temperatur in °C; Eingabetaste übernimmt sie</translation>
    </message>
    <message>
        <source>Latest time shown on the chart, s; Enter applies it</source>
        <translation>Späteste im Diagramm gezeigte Zeit in s; Eingabetaste übernimmt sie</translation>
    </message>
    <message>
        <source> (Enter: type the interval&apos;s times)</source>
        <translation> (Eingabetaste: Zeiten des Intervalls eintippen)</translation>
    </message>
    <message>
        <source>Heater target temperature, °C</source>
        <translation>Solltemperatur des Heizers, °C</translation>
    </message>
    <message>
        <source>Heater output voltage, V</source>
        <translation>Heizspannung, V</translation>
    </message>
    <message>
        <source>Heater temperature of the latest sample</source>
        <translation>Heizertemperatur des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Heater output voltage of the latest sample</source>
        <translation>Heizspannung des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Calorimeter temperature of the latest sample</source>
        <translation>Kalorimetertemperatur des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Outside temperature of the latest sample</source>
        <translation>Außentemperatur des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Power-supply voltage of the latest sample</source>
        <translation>Netzteilspannung des letzten Messpunkts</translation>
    </message>
    <message>
        <source>Heater resistance R, ohms</source>
        <translation>Heizwiderstand R, Ohm</translation>
    </message>
    <message>
        <source>Standard uncertainty of R, ohms</source>
        <translation>Standardunsicherheit von R, Ohm</translation>
    </message>
    <message>
        <source>Relative standard uncertainty of the voltage</source>
        <translation>Relative Standardunsicherheit der Spannung</translation>
    </message>
    <message>
        <source>Standard uncertainty of a temperature difference, kelvin</source>
        <translation>Standardunsicherheit einer Temperaturdifferenz, Kelvin</translation>
    </message>
    <message>
        <source>Relative standard uncertainty of the thermometer&apos;s scale</source>
        <translation>Relative Standardunsicherheit der Thermometerskala</translation>
    </message>
    <message>
        <source>Standard uncertainty of the sensors&apos; offset, kelvin</source>
        <translation>Standardunsicherheit des Sensorversatzes, Kelvin</translation>
    </message>
    <message>
        <source>Highest temperature shown on the chart, °C</source>
        <translation>Höchste im Diagramm gezeigte Temperatur, °C</translation>
    </message>
    <message>
        <source>Lowest temperature shown on the chart, °C</source>
        <translation>Niedrigste im Diagramm gezeigte Temperatur, °C</translation>
    </message>
    <message>
        <source>Latest time shown on the chart, s</source>
        <translation>Späteste im Diagramm gezeigte Zeit, s</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Temperaturdiagramm</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The calorimeter&apos;s and the outside temperature against time, %1 samples</source>
        <translation>Kalorimeter- und Außentemperatur über der Zeit, %1 Messpunkte</translation>
    </message>
    <message>
        <source>markers at %1 s and %2 s; the arrow keys move the selected one</source>
        <translation>Marker bei %1 s und %2 s; die Pfeiltasten verschieben den gewählten</translation>
    </message>
    <message>
        <source>Labels the heater resistance R beside it</source>
        <translation>Beschriftet den Heizwiderstand R daneben</translation>
    </message>
    <message>
        <source>Labels the heater temperature read-out beside it</source>
        <translation>Beschriftet die Anzeige der Heizertemperatur daneben</translation>
    </message>
    <message>
        <source>Labels the heater voltage read-out beside it</source>
        <translation>Beschriftet die Anzeige der Heizspannung daneben</translation>
    </message>
    <message>
        <source>Outside temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>The calibration %1 is in use.</source>
        <translation>Die Kalibrierung %1 wird verwendet.</translation>
    </message>
    <message>
        <source>Folder for this session&apos;s measurements and pictures (Cancel keeps the program&apos;s)</source>
        <translation>Ordner für die Messungen und Bilder dieser Sitzung (Abbrechen behält den des Programms)</translation>
    </message>
    <message>
        <source>The measurement is full (%1 samples): each further sample replaces the newest one. Save it and start a new run to keep recording.</source>
        <translation>Die Messung ist voll (%1 Messpunkte): jeder weitere Messpunkt ersetzt den neuesten. Speichern und eine neue Messung starten, um weiter aufzunehmen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Calorimetry — </source>
        <translation>Kalorimetrie — </translation>
    </message>
    <message>
        <source>The recovery journal &quot;%1&quot; is larger than a run of %2 samples can make it, and is not read</source>
        <translation>Das Wiederherstellungsprotokoll „%1“ ist größer, als eine Messung mit %2 Messpunkten es machen kann, und wird nicht gelesen</translation>
    </message>
    <message>
        <source>The recovery journal &quot;%1&quot; holds no sample that can be read</source>
        <translation>Das Wiederherstellungsprotokoll „%1“ enthält keinen lesbaren Messpunkt</translation>
    </message>
    <message>
        <source>; it is set aside as &quot;%1&quot;.</source>
        <translation>; es wird als „%1“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>; it could not be set aside (%1): move it away by hand.</source>
        <translation>; es konnte nicht beiseitegelegt werden (%1): bitte von Hand verschieben.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>A measurement recorded on %1 with %2 samples was not saved. Recover it?</source>
        <translation>Eine am %1 aufgenommene Messung mit %2 Messpunkten wurde nicht gespeichert. Wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>%1 of the recovery journal &quot;%2&quot; cannot be read and %3 left out; the %4 samples around %5 are recovered.</source>
        <translation>%1 des Wiederherstellungsprotokolls „%2“ %3 nicht lesbar und ausgelassen; die %4 Messpunkte um %5 herum werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>Lines </source>
        <translation>Zeilen </translation>
    </message>
    <message>
        <source>is</source>
        <translation>ist</translation>
    </message>
    <message>
        <source>are</source>
        <translation>sind</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Picture saved: </source>
        <translation>Bild gespeichert: </translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;! (%2)</source>
        <translation>Das Bild „%1“ kann nicht geschrieben werden! (%2)</translation>
    </message>
    <message>
        <source>Drag a line, or double-click it to type its time; arrow keys move it by one sample (Shift: ten), also after Tab has brought the keyboard here</source>
        <translation>Eine Linie ziehen, oder doppelt anklicken, um ihre Zeit einzutippen; die Pfeiltasten verschieben sie um einen Messpunkt (Umschalt: zehn), auch nachdem Tab die Tastatur hierher gebracht hat</translation>
    </message>
    <message>
        <source>T heater=</source>
        <translation>T Heizer=</translation>
    </message>
</context>
</TS>
